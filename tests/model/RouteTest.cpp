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
  // A name that differs in spacing or is another program's is no route: that dose adds nothing.
  for (const char* name : {"", "経口", "経 口", "点滴静注 ", "oral"}) {
    EXPECT_EQ(DMdl::RouteCodeOfName(name), 0) << name;
  }
  for (int item : {-1, 4}) EXPECT_FALSE(DMdl::RouteOfPopupItem(item).has_value()) << item;
}

TEST(RouteTest, PopupDesignOffersTheThreeRoutesOfAnyDose) {
  EXPECT_EQ(DMdl::RoutePopupItems(), "経　　口\n急速静注\n点滴静注");
}
}  // namespace
