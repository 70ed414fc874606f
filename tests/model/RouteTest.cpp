#include "model/Route.h"

#include <gtest/gtest.h>

namespace {
using DMdl::Route;

TEST(RouteTest, CodeNameAndPopupItemAgree) {
  struct Case {
    Route route;
    int code;
    const char* name;
    int item;
  };
  for (const Case& c : {Case{Route::Oral, 1, "経　　口", 0}, Case{Route::Bolus, 2, "急速静注", 1},
                        Case{Route::Infusion, 3, "点滴静注", 2}, Case{Route::InitialConcentration, 4, "初期濃度", 3}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DMdl::Code(c.route), c.code);
    EXPECT_EQ(DMdl::RouteName(c.route), c.name);
    EXPECT_EQ(DMdl::RouteNameOfCode(c.code), c.name);
    EXPECT_EQ(DMdl::RouteCodeOfName(c.name), c.code);
    EXPECT_EQ(DMdl::PopupItem(c.route), c.item);
    EXPECT_EQ(DMdl::RouteOfPopupItem(c.item), c.route);
  }
}

TEST(RouteTest, UnknownCodeNameOrItemNamesNoRoute) {
  for (int code : {-1, 0, 5, 10}) EXPECT_EQ(DMdl::RouteNameOfCode(code), "") << code;
  // The list holds the names exactly: one that differs in spacing or is another program's is no route there, and
  // that dose adds nothing.
  for (const char* name : {"", "経口", "経 口", "点滴静注 ", "oral"}) {
    EXPECT_EQ(DMdl::RouteCodeOfName(name), 0) << name;
  }
  for (int item : {-1, 4}) EXPECT_FALSE(DMdl::RouteOfPopupItem(item).has_value()) << item;
}

// A schedule file written by hand may space a name otherwise: 「経口」 is the oral route. Anything else, a tab,
// another character or a name cut short, is none; so are bytes that would spell a name only once an ideographic
// space's bytes inside a broken character were left out.
TEST(RouteTest, ACellWrittenByHandNamesTheRouteWhoseNameItIsButForSpaces) {
  struct Case {
    const char* text;
    std::optional<Route> route;
  };
  for (const Case& c : {
           Case{"経　　口", Route::Oral},
           Case{"経口", Route::Oral},
           Case{"経 口", Route::Oral},
           Case{" 経\u3000口\u3000\u3000 ", Route::Oral},
           Case{"急速静注", Route::Bolus},
           Case{"急速 静注", Route::Bolus},
           Case{"点滴静注 ", Route::Infusion},
           Case{"初期 濃度", Route::InitialConcentration},
           Case{"\u3000初\u3000期\u3000濃\u3000度", Route::InitialConcentration},
           Case{"", std::nullopt},
           Case{" ", std::nullopt},
           Case{"\u3000\u3000", std::nullopt},
           Case{"IV", std::nullopt},
           Case{"oral", std::nullopt},
           Case{"経", std::nullopt},
           Case{"経口口", std::nullopt},
           Case{"経\t口", std::nullopt},
           Case{"経口\r", std::nullopt},
           Case{"急速静注x", std::nullopt},
           Case{"静注", std::nullopt},
           Case{"\xE7\u3000\xB5\x8C口", std::nullopt},  // 経 is E7 B5 8C
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DMdl::RouteWrittenAs(c.text), c.route);
  }
  EXPECT_EQ(DMdl::RouteNameUnspaced(Route::Oral), "経口");
  EXPECT_EQ(DMdl::RouteNameUnspaced(Route::InitialConcentration), "初期濃度");
}

TEST(RouteTest, PopupDesignOffersTheThreeRoutesOfAnyDose) {
  EXPECT_EQ(DMdl::RoutePopupItems(), "経　　口\n急速静注\n点滴静注");
}
}  // namespace
