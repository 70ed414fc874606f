// The running infusions' sums on their own: when an infusion is found ended, what taking its terms out leaves, and
// where the sums are taken afresh from those still running.
#include "model/RunningInfusions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "InputBuilder.h"
#include "model/Equations.h"

namespace {
namespace SC = ScheduleConcentration;

// Infusions under one model, carried from the grid time 0 as the walk carries them, their sums moved to a later
// grid time as the walk's anchor moves.
class RunningInfusionsTest : public testing::Test {
 protected:
  struct Infusion {
    double start, rate, hours;
  };

  static DMdl::ConcentrationInput Input(int model, const std::vector<Infusion>& infusions) {
    InputBuilder b;
    b.Model(model);
    double last = 0;
    for (const Infusion& f : infusions) {
      b.Infusion(f.start - last, f.rate, f.hours);
      last = f.start;
    }
    return b.Build();
  }

  // Rows `rows` of `in` carried at the grid time `tenths`, with the walk's maps on a tenth-hour step.
  static SC::RunningInfusions Carry(const DMdl::ConcentrationInput& in, const std::vector<int>& rows, int tenths) {
    SC::RunningInfusions running;
    running.Set(DMdl::RisingChain(in.parameters), true, 1, 512);
    for (int i : rows) {
      const auto terms = DMdl::DoseTerms(in.parameters, in.Sch(i));
      EXPECT_TRUE(terms && terms->rises);
      const double t = (tenths - 10 * in.Sch(i).DosePnt) / 10;
      EXPECT_TRUE(running.Carries(*terms, t));
      running.Add(i, in.Sch(i).DosePnt, *terms, t);
    }
    return running;
  }

  // The sums moved from the grid time `from` to `to`, and the infusions ended there taken out.
  static std::vector<SC::RunningInfusions::Ended> MoveAndTakeOut(SC::RunningInfusions& running, int from, int to) {
    std::vector<SC::RunningInfusions::Ended> ended = running.Ending(to);
    if (!ended.empty()) {
      running.Move(running.Sums().Map((double(to) - from) / 10));
      running.TakeOut(to);
    }
    return ended;
  }

  static bool NoneTakenOut(const SC::RunningInfusions& running) {
    for (const auto& row : running.TakenOut())
      for (double v : row)
        if (v != 0) return false;
    return true;
  }
};

// Looked at from a little before its end, an infusion ends at the first grid time at which its hours reach its
// duration, the walk's own comparison; one that has not is looked at again on the next grid time.
TEST_F(RunningInfusionsTest, AnInfusionEndsAtTheFirstGridTimeAtItsDuration) {
  for (int model = 0; model <= 1; ++model) {
    SCOPED_TRACE("model " + std::to_string(model));
    // 5 h from 0, and 4.97 h from 0.03 h: both end at 5 h, the second between the tenths.
    const DMdl::ConcentrationInput in = Input(model, {{0, 10, 5}, {0.03, 3, 4.97}, {0, 1, 20}});
    SC::RunningInfusions running = Carry(in, {1, 3}, 0);
    EXPECT_FALSE(running.Due(47));
    ASSERT_TRUE(running.Due(48));
    EXPECT_TRUE(running.Ending(48).empty());
    EXPECT_FALSE(running.Due(48));
    EXPECT_TRUE(running.Due(49));
    EXPECT_TRUE(running.Ending(49).empty());
    const std::vector<SC::RunningInfusions::Ended> ended = running.Ending(50);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].row, 1);
    EXPECT_EQ(ended[0].t, 5.0);
    ASSERT_EQ(running.Carried().size(), 1u);
    EXPECT_EQ(running.Carried()[0].row, 3);
    EXPECT_FALSE(running.Due(51));

    // Carried off the grid, at 1 h: the row whose hours reach 4.97 at 5 h.
    SC::RunningInfusions late = Carry(in, {2}, 10);
    EXPECT_TRUE(late.Ending(49).empty());
    ASSERT_EQ(late.Ending(50).size(), 1u);
    EXPECT_TRUE(late.Empty());
  }
}

// Taking terms out subtracts them from the sums of all; the sizes taken out are kept beside them, and while they
// are no larger than the sums left, those keep their roundings within their own. Past that, as where a large
// infusion ends under a small one, the sums are taken afresh from the infusions still running. Both sides of the
// threshold: the one that ends a little smaller, and a little larger, than the one that runs on, begun together so
// that every one of their terms is in the same proportion.
TEST_F(RunningInfusionsTest, TheSumsAreTakenAfreshWhereWhatWasTakenOutOutweighsWhatIsLeft) {
  struct Case {
    std::string name;
    double ending, runningOn;  // the rates, mg/h
    bool taken;                // afresh
  };
  const std::vector<Case> cases = {
      {"a little smaller ends", 1 - 1e-6, 1, false},
      {"a little larger ends", 1 + 1e-6, 1, true},
      {"a much smaller ends", 1e-3, 1, false},
      {"a large one ends under a small one", 1e6, 1e-6, true},
  };
  for (int model = 0; model <= 1; ++model)
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + ", model " + std::to_string(model));
      const DMdl::ConcentrationInput in = Input(model, {{0, c.ending, 5}, {0, c.runningOn, 20}});
      SC::RunningInfusions running = Carry(in, {1, 2}, 0);
      ASSERT_EQ(MoveAndTakeOut(running, 0, 50).size(), 1u);
      ASSERT_EQ(running.Carried().size(), 1u);
      EXPECT_EQ(NoneTakenOut(running), c.taken);

      // What is left against the one running on carried alone at 5 h: the same sums to the last digit where they
      // were taken afresh, else to the roundings of its own terms.
      const SC::RunningInfusions alone = Carry(in, {2}, 50);
      ASSERT_EQ(running.Sums().used, alone.Sums().used);
      for (int j = 0; j < alone.Sums().used; ++j)
        for (int n = 0; n <= j; ++n) {
          const double left = running.Sums().m[j][n], own = alone.Sums().m[j][n];
          if (c.taken)
            EXPECT_EQ(left, own) << j << ", " << n;
          else
            EXPECT_NEAR(left, own, 1e-14 * std::abs(own)) << j << ", " << n;
        }

      // The one running on ends too: nothing is carried, nor is anything looked at again.
      ASSERT_EQ(MoveAndTakeOut(running, 50, 200).size(), 1u);
      EXPECT_TRUE(running.Empty());
      EXPECT_EQ(running.Sums().used, 0);
      EXPECT_TRUE(NoneTakenOut(running));
      EXPECT_FALSE(running.Due(1000000));
    }
}

// An infusion is carried only where its terms are finite and of one sign at a finite time, and every rate constant
// of the chain but its last 0 is above 0: an elimination rate of 0 makes the equation 0/0.
TEST_F(RunningInfusionsTest, CarriesOnlyFiniteTermsOfOneSignOnAChainThatDecays) {
  for (int model = 0; model <= 1; ++model) {
    SCOPED_TRACE("model " + std::to_string(model));
    const DMdl::ConcentrationInput in = Input(model, {{0, 10, 5}});
    const DMdl::SettledTerms terms = *DMdl::DoseTerms(in.parameters, in.Sch(1));
    SC::RunningInfusions running;
    running.Set(DMdl::RisingChain(in.parameters), true, 1, 512);
    EXPECT_TRUE(running.Carries(terms, 1));
    EXPECT_FALSE(running.Carries(terms, NAN));
    DMdl::SettledTerms negative = terms;
    for (double& c : negative.rise) c = -c;
    EXPECT_FALSE(running.Carries(negative, 1));
    DMdl::SettledTerms infinite = terms;
    infinite.scale = HUGE_VAL;
    EXPECT_FALSE(running.Carries(infinite, 1));

    DMdl::ModelParameters still = in.parameters;
    still.one.Kel = 0;
    still.two.bt = 0;
    SC::RunningInfusions none;
    none.Set(DMdl::RisingChain(still), true, 1, 512);
    EXPECT_FALSE(none.Carries(terms, 1));
  }
}
}  // namespace
