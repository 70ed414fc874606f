// The concentration chain's input: built by the tests as the program builds it from its state, and the only thing
// the chain reads.
#include "model/ConcentrationInput.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "model/Equations.h"
#include "model/Estimates.h"
#include "model/Scan.h"
#include "model/ScheduleConcentration.h"
#include "model/ScheduleConcentrationFast.h"

namespace {
namespace SC = ScheduleConcentration;

using ConcentrationInputTest = ModelTest;

// Every number the chain gives of an input: the curve direct, fast and as drawn, both peaks, the axis, the
// estimates, the scan's read-out and one row's contribution.
std::vector<double> Results(const DMdl::ConcentrationInput& in) {
  const SC::CurveGrid grid{1, 255, 5, false, 1e9, 1000, 0.01};
  std::vector<double> r;
  const auto keep = [&](const SC::CurvePoint& p) { r.push_back(p.plotted); };
  SC::ForEachCurvePoint(in, grid, keep);
  SC::ForEachCurvePointFast(in, grid, keep);
  SC::ForEachDrawnPointFast(in, grid, 0.05, keep);
  r.push_back(SC::PeakFast(in, grid));
  r.push_back(Estimates::Peak(in, 1, 255, 1));
  r.push_back(Estimates::AxisDays(in, 1, 255, false));
  const Estimates::SampleEstimates estimates = Estimates::EstimateSamples(in, 1000);
  for (const Estimates::SampleEstimate& s : estimates.samples) r.push_back(s.estimate);
  r.push_back(estimates.sumOfSquares);
  const Scan::ReadOut readOut = Scan::ReadOutAt(in, grid, 20.5);
  r.insert(r.end(), {double(readOut.dose), readOut.elapsed, readOut.conc, Scan::OriginHours(in, grid)});
  r.push_back(DMdl::DoseContribution(in, 2, 3));
  return r;
}

// The same numbers, a value that is not a number matching another.
bool Same(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
  return true;
}

TEST_F(ConcentrationInputTest, ResultsDoNotMoveWhenTheModelChangesAfterTheInputIsBuilt) {
  const DMdl::ConcentrationInput in = InputBuilder()
                                          .Model(1)
                                          .Initial(0, 5)
                                          .Infusion(6, 30, 8)
                                          .Oral(6, 200)
                                          .Bolus(12, 100)
                                          .Measured({{2, 3, 4.0}, {4, 6, 2.5}})
                                          .Build();
  const std::vector<double> before = Results(in);
  for (double value : before) ASSERT_TRUE(std::isfinite(value));

  // Another schedule, other samples, another simulation end, other committed parameters of both models and the
  // other model chosen, as the pages and the scan write them.
  DMdl::SimEndPnt = 5;
  DMdl::SimEndDIVPnt = 7;
  Add(2, 0, 300);
  Add(3, 4, 0, 50, 2);
  DMdl::MsrDataNum = 1;
  DMdl::MsrData(1) = Measure{1, 2, 9.0};
  Commit(OneCompartmentSet{2.0, 0.3, 0.5, 10});
  Commit(TwoCompartmentSet{0.1, 0.2, 0.3, 0.5, 0.6, 40});
  DMdl::Committed.CompMdl = 0;

  EXPECT_EQ(Results(in), before);
  // The same numbers taken from the state have moved.
  EXPECT_NE(Results(DMdl::CommittedInput()), before);
}

// The builder gives what the program builds from the rows the schedule page enters and the sets a commit stores:
// the same rows, the end point by the same rule, the same samples and parameters.
TEST_F(ConcentrationInputTest, TheBuilderGivesTheInputTheProgramBuilds) {
  struct Row {
    int route;
    double interval, dose, rate, duration;
  };
  struct Case {
    std::string what;
    int model;
    int afterDose, afterInfusion;
    std::vector<Row> rows;
  };
  const std::vector<Case> cases = {
      {"no rows", 0, 48, 24, {}},
      {"a last oral dose", 1, 24, 24, {{4, 0, 6, 0, 0}, {1, 0.7 + 0.1, 250, 0, 0}}},
      {"a last infusion", 0, 48, 12, {{2, 0, 100, 0, 0}, {3, 15.04, 0, 60, 0.5}}},
      {"a negative interval", 1, 7, 5, {{1, 0, 100, 0, 0}, {2, 30, 100, 0, 0}, {1, -20, 80, 0, 0}}},
  };
  const std::vector<Measure> samples = {{1, 2, 3.5}, {2, -1, 0.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    DMdl::SimEndPnt = c.afterDose;
    DMdl::SimEndDIVPnt = c.afterInfusion;
    Commit(OneCompartmentSet{2.5, 0.35, 1.0, 45});
    Commit(TwoCompartmentSet{0.9, 0.15, 0.6, 0.4, 0.6, 8});
    DMdl::Committed.CompMdl = c.model;
    InputBuilder b;
    b.Model(c.model).One({2.5, 0.35, 1.0, 45}).Two({0.9, 0.15, 0.6, 0.4, 0.6, 8}).End(c.afterDose, c.afterInfusion);
    for (const Row& row : c.rows) {
      Add(row.route, row.interval, row.dose, row.rate, row.duration);
      b.Row(row.route, row.interval, row.dose, row.rate, row.duration);
    }
    ASSERT_TRUE(DMdl::SimEnP());  // as the page does after any change, with no rows too
    DMdl::MsrDataNum = int(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) DMdl::MsrData(int(i) + 1) = samples[i];
    b.Measured(samples);

    const DMdl::ConcentrationInput built = b.Build(), program = DMdl::CommittedInput();
    ASSERT_EQ(built.DosageNumber, program.DosageNumber);
    for (int k = 0; k <= program.DosageNumber + 1; ++k) {
      const schedule &x = built.Sch(k), &y = program.Sch(k);
      EXPECT_EQ(x.Root, y.Root) << k;
      EXPECT_EQ(x.DosePnt, y.DosePnt) << k;
      EXPECT_EQ(x.IntTime, y.IntTime) << k;
      EXPECT_EQ(x.Dose, y.Dose) << k;
      EXPECT_EQ(x.InfRt, y.InfRt) << k;
      EXPECT_EQ(x.InfSt, y.InfSt) << k;
    }
    ASSERT_EQ(built.MsrDataNum, program.MsrDataNum);
    for (int i = 1; i <= program.MsrDataNum; ++i) {
      EXPECT_EQ(built.MsrData(i).DoseNum, program.MsrData(i).DoseNum);
      EXPECT_EQ(built.MsrData(i).time, program.MsrData(i).time);
      EXPECT_EQ(built.MsrData(i).conc, program.MsrData(i).conc);
    }
    EXPECT_TRUE(Same(Results(built), Results(program)));
  }
}

// Each committed value reaches the equations' parameter of its own name: with every value apart, a value handed on
// as another shows.
TEST(ParametersOfTest, EachCommittedValueReachesTheParameterOfItsName) {
  DMdl::ParameterSet set;
  set.CompMdl = 1;
  set.one = {.BWght = 1, .Clr = 2, .Kab = 3, .VolD = 4, .Kel = 5, .BioA = 6, .Thalf = 7, .Vd = 8};
  set.two = {.BWght2 = 11, .Clr2 = 12, .Kab2 = 13, .VolD2 = 14, .BioA2 = 15, .k10 = 16, .k12 = 17, .k21 = 18,
             .alp = 19, .bt = 20, .Vd2 = 21};
  const DMdl::ModelParameters p = DMdl::ParametersOf(set);
  EXPECT_EQ(p.CompMdl, 1);
  EXPECT_EQ((std::vector<double>{p.one.Kab, p.one.BioA, p.one.Vd, p.one.Kel}), (std::vector<double>{3, 6, 8, 5}));
  EXPECT_EQ((std::vector<double>{p.two.Kab2, p.two.BioA2, p.two.Vd2, p.two.k21, p.two.alp, p.two.bt}),
            (std::vector<double>{13, 15, 21, 18, 19, 20}));
  // Every member, whatever it is named: a binding of each (a member added breaks it) takes a value of the set,
  // none 0 and no two the same.
  const auto& [kab, bioA, vd, kel] = p.one;
  const auto& [kab2, bioA2, vd2, k21, alp, bt] = p.two;
  std::vector<double> handed{kab, bioA, vd, kel, kab2, bioA2, vd2, k21, alp, bt};
  std::sort(handed.begin(), handed.end());
  EXPECT_EQ(std::adjacent_find(handed.begin(), handed.end()), handed.end());
  EXPECT_GT(handed.front(), 0);
}
}  // namespace
