#include "model/Estimates.h"

#include <cmath>
#include <string>
#include <vector>

#include "InputBuilder.h"
#include "model/ScheduleConcentration.h"

namespace {
using EstimatesTest = testing::Test;

// Three boluses of 100 at 0, 12 and 24 h (one compartment, Vd 20, kel 0.1).
InputBuilder ThreeBolusesTwelveHoursApart() { return InputBuilder().Bolus(0, 100).Bolus(12, 100).Bolus(12, 100); }

// One bolus of 100 into Vd 20 with kel 0.1, t hours later, written out by hand.
double Bolus(double t) { return 100.0 / 20 * std::exp(-0.1 * t); }

TEST_F(EstimatesTest, SumsTheSamplesDoseAndEveryDoseGivenBeforeTheSample) {
  const DMdl::ConcentrationInput in = ThreeBolusesTwelveHoursApart().Build();
  struct Case {
    std::string what;
    int dose;
    double hoursAfter;
    double expected;
  } cases[] = {
      {"on the first dose: that dose alone", 1, 5, Bolus(5)},
      {"on the third dose: all three", 3, 6, Bolus(30) + Bolus(18) + Bolus(6)},
      {"a trough at the next dose's time leaves that dose out", 1, 12, Bolus(12)},
      {"a trough of dose 2 at dose 3's time", 2, 12, Bolus(24) + Bolus(12)},
      {"after the next dose: that dose counts", 1, 13, Bolus(13) + Bolus(1)},
      {"after every later dose: all of them count", 1, 30, Bolus(30) + Bolus(18) + Bolus(6)},
      {"past the end of the schedule", 2, 100, Bolus(112) + Bolus(100) + Bolus(88)},
      // A time before the sample's own dose: the curve at that moment, never that dose at a negative time.
      {"before its own dose: the doses given by then", 2, -2, Bolus(10)},
      {"at an earlier dose's very time: as that dose's own sample", 3, -12, Bolus(12) + Bolus(0)},
      {"between earlier doses", 3, -14, Bolus(10)},
      {"before the first dose: nothing given yet", 1, -0.5, 0},
      {"before the first dose, named from a later one", 3, -30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(Estimates::AtSample(in, c.dose, c.hoursAfter), c.expected, 1e-12);
  }
}

// A dose numbered before the sample's but given after it (a schedule that runs back in time, as an old file may
// hold) is not yet in the body: it never counts, at whatever negative time its equation would be read.
TEST_F(EstimatesTest, ADoseGivenAfterTheSampleNeverCountsWhateverItsNumber) {
  InputBuilder b = ThreeBolusesTwelveHoursApart();
  b.Bolus(12, 100);   // dose 4 at 36 h
  b.Bolus(-12, 100);  // dose 5 at 24 h, before dose 4
  b.Bolus(0, 100);    // dose 6 with dose 5, at one moment
  const DMdl::ConcentrationInput in = b.Build();
  struct Case {
    std::string what;
    int dose;
    double hoursAfter;
    double expected;
  } cases[] = {
      {"two hours after dose 5: dose 4 is still to come", 5, 2, Bolus(26) + Bolus(14) + 3 * Bolus(2)},
      {"on dose 6: doses 3 and 5 given at the same moment count", 6, 0, Bolus(24) + Bolus(12) + 3 * Bolus(0)},
      {"after dose 4 too: every dose", 5, 14, Bolus(38) + Bolus(26) + 3 * Bolus(14) + Bolus(2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(Estimates::AtSample(in, c.dose, c.hoursAfter), c.expected, 1e-12);
  }
  const Estimates::SampleEstimates r = Estimates::EstimateSamples(b.Measured({{5, 2, 1.0}}).Build(), 1);
  EXPECT_NEAR(r.samples[0].estimate, Bolus(26) + Bolus(14) + 3 * Bolus(2), 1e-12);
  EXPECT_NEAR(r.sumOfSquares, std::pow(1.0 - r.samples[0].estimate, 2), 1e-12);
}

TEST_F(EstimatesTest, AnEstimateAgreesWithTheCurveAtTheSameTime) {
  // Oral doses at uneven times, so that every term has its own shape.
  const DMdl::ConcentrationInput in = InputBuilder().Oral(0, 200).Oral(8, 100).Oral(16, 300).Oral(6, 150).Build();
  for (int dose = 1; dose <= 4; ++dose) {
    for (double after : {-9.0, -6.5, -0.5, 0.5, 3.0, 7.5, 12.0, 20.25, 40.0}) {
      const double t = in.Sch(dose).DosePnt + after;
      const int curveDose = ScheduleConcentration::DoseAt(in, {1, 4}, t);
      if (curveDose == 0) continue;  // past the end of the last interval: the curve has no value there
      SCOPED_TRACE("dose " + std::to_string(dose) + " + " + std::to_string(after) + " h");
      EXPECT_NEAR(Estimates::AtSample(in, dose, after), ScheduleConcentration::At(in, curveDose, t), 1e-12);
    }
  }
}

TEST_F(EstimatesTest, SamplesOnDosesOutsideTheScheduleHaveNoEstimateAndDoNotCount) {
  const DMdl::ConcentrationInput in = ThreeBolusesTwelveHoursApart()
                                          .Measured({{1, 5, 6.0}, {0, 5, 1.0}, {4, 1, 1.0},
                                                     {300, 1, 1.0}, {-2, 1, 1.0}, {3, 6, 2.0}})
                                          .Build();
  const Estimates::SampleEstimates r = Estimates::EstimateSamples(in, 1);
  ASSERT_EQ(r.samples.size(), 6u);
  const std::vector<bool> counted = {true, false, false, false, false, true};
  for (std::size_t i = 0; i < counted.size(); ++i) {
    SCOPED_TRACE("sample " + std::to_string(i + 1));
    EXPECT_EQ(r.samples[i].counted, counted[i]);
    EXPECT_EQ(std::isnan(r.samples[i].estimate), !counted[i]);
  }
  const double d1 = 6.0 - Bolus(5);
  const double d6 = 2.0 - (Bolus(30) + Bolus(18) + Bolus(6));
  EXPECT_NEAR(r.samples[0].residual, d1, 1e-12);
  EXPECT_NEAR(r.samples[5].residual, d6, 1e-12);
  EXPECT_NEAR(r.sumOfSquares, d1 * d1 + d6 * d6, 1e-12);
}

TEST_F(EstimatesTest, TheUnitFactorScalesEstimatesResidualsAndTheSum) {
  // 0.142 mg/L at the dose.
  const DMdl::ConcentrationInput in = InputBuilder().Bolus(0, 2.84).Measured({{1, 0, 150}}).Build();
  const Estimates::SampleEstimates r = Estimates::EstimateSamples(in, 1000);
  EXPECT_NEAR(r.samples[0].estimate, 142, 1e-9);
  EXPECT_NEAR(r.samples[0].residual, 8, 1e-9);
  EXPECT_NEAR(r.sumOfSquares, 64, 1e-9);
}

TEST_F(EstimatesTest, ASumOverNoCountedSampleOrANonFiniteEstimateIsNotANumber) {
  InputBuilder b = ThreeBolusesTwelveHoursApart();
  // No sample, or none on a dose of the schedule: no fit, which 0 would read as a perfect one.
  const DMdl::ConcentrationInput none = b.Measured({}).Build();
  EXPECT_TRUE(std::isnan(Estimates::EstimateSamples(none, 1).sumOfSquares));
  EXPECT_TRUE(Estimates::EstimateSamples(none, 1).samples.empty());
  const DMdl::ConcentrationInput noDose = b.Measured({{4, 1, 1.0}, {0, 2, 3.0}}).Build();
  EXPECT_TRUE(std::isnan(Estimates::EstimateSamples(noDose, 1).sumOfSquares));
  // One counted sample that fits exactly does sum to 0.
  const DMdl::ConcentrationInput exact = b.Measured({{4, 1, 1.0}, {1, 5, Bolus(5)}}).Build();
  EXPECT_NEAR(Estimates::EstimateSamples(exact, 1).sumOfSquares, 0, 1e-20);

  b.parameters.one.Vd = 0;  // before any parameter commit
  b.Measured({{1, 5, 1.0}, {5, 1, 1.0}});
  const Estimates::SampleEstimates r = Estimates::EstimateSamples(b.Build(), 1);
  EXPECT_TRUE(r.samples[0].counted);
  EXPECT_FALSE(std::isfinite(r.samples[0].estimate));
  EXPECT_FALSE(std::isfinite(r.sumOfSquares));
}

TEST_F(EstimatesTest, PeakIsTheStrictMaximumOfTheSampledSumsNeverBelowZeroAndNoneWhenNotFinite) {
  EXPECT_EQ(Estimates::Peak(InputBuilder().Build(), 1, 0, 1), 0);  // no doses

  DMdl::ConcentrationInput in = InputBuilder().Bolus(0, 200).Build();  // 10 mg/L at the dose
  EXPECT_DOUBLE_EQ(Estimates::Peak(in, 1, 1, 1), 10);

  in.Sch(1).Dose = -200;  // every sum below 0
  EXPECT_EQ(Estimates::Peak(in, 1, 1, 1), 0);
  in.parameters.one.Vd = 0;  // every sum non-finite: there is no peak, and the label shows "---"
  EXPECT_TRUE(std::isnan(Estimates::Peak(in, 1, 1, 1)));
  in.Sch(1).Dose = 200;
  EXPECT_TRUE(std::isnan(Estimates::Peak(in, 1, 1, 1)));
}

TEST_F(EstimatesTest, PeakSamplesEachDoseFromItsTimeToTheNextRowWithThePopupsStep) {
  // Oral doses every 12 h: the sum rises after each dose, so where the grid lands decides the peak.
  InputBuilder b;
  for (int i = 0; i < 4; ++i) b.Oral(i == 0 ? 0 : 12, 100);
  const DMdl::ConcentrationInput in = b.Build();
  // A step of 24 h samples each interval only at its start and at the next dose's time (and the end point).
  double atStarts = 0;
  for (int dose = 1; dose <= 4; ++dose) {
    for (double t : {in.Sch(dose).DosePnt, in.Sch(dose).DosePnt + 24}) {
      if (t > in.Sch(dose + 1).DosePnt) continue;
      atStarts = std::max(atStarts, ScheduleConcentration::At(in, dose, t));
    }
  }
  EXPECT_DOUBLE_EQ(Estimates::Peak(in, 1, 4, 240), atStarts);

  // A step of 0.1 h: every tenth of the whole schedule, each summing from dose 1.
  double everyTenth = 0;
  for (int dose = 1; dose <= 4; ++dose)
    for (int tenths = int(10 * in.Sch(dose).DosePnt); tenths <= 10 * in.Sch(dose + 1).DosePnt; ++tenths)
      everyTenth = std::max(everyTenth, ScheduleConcentration::AtTenths(in, dose, tenths));
  EXPECT_DOUBLE_EQ(Estimates::Peak(in, 1, 4, 1), everyTenth);
  EXPECT_GT(everyTenth, atStarts);

  // The range is cut to the schedule; a range from a later dose still sums from dose 1.
  EXPECT_DOUBLE_EQ(Estimates::Peak(in, 1, 400, 1), everyTenth);
  // The last dose carries the accumulation.
  EXPECT_DOUBLE_EQ(Estimates::Peak(in, 4, 4, 1), everyTenth);
  EXPECT_EQ(Estimates::Peak(in, 300, 400, 1), 0);
  // A step of 0 still ends, as one tenth.
  EXPECT_DOUBLE_EQ(Estimates::Peak(in, 1, 4, 0), everyTenth);
}

TEST_F(EstimatesTest, AxisDaysAreWholeDaysOfTheRangeCutToTheSchedule) {
  // Doses at 0, 12, 24 and 36 h and the simulation end at 60 h.
  InputBuilder b;
  b.End(24);
  for (int i = 0; i < 4; ++i) b.Oral(i == 0 ? 0 : 12, 100);
  const DMdl::ConcentrationInput in = b.Build();
  ASSERT_EQ(in.Sch(5).DosePnt, 60);
  struct Case {
    int first, last;
    bool pointToPoint;
    int days;
  } cases[] = {
      {1, 4, false, 2},   // 60 h: the partial last day is dropped
      {1, 4, true, 3},    //
      {2, 3, true, 2},    // 36 − 12 = 24 h
      {1, 0, false, 0},   // an empty range
      {1, 0, true, 1},    //
      {4, 1, false, 0},   // a reversed range is empty too: never a negative axis
      {4, 1, true, 1},    //
      {1, 400, false, 2}, // cut back to the last dose
      {-3, 1, false, 0},  // cut up to the first dose: 12 h
      {300, 400, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last) + (c.pointToPoint ? " ptp" : ""));
    EXPECT_EQ(Estimates::AxisDays(in, c.first, c.last, c.pointToPoint), c.days);
  }

  // A span of exactly 120 hours: 5 days, 6 in point-to-point mode.
  const DMdl::ConcentrationInput longer = b.End(84).Build();
  EXPECT_EQ(Estimates::AxisDays(longer, 1, 4, false), 5);
  EXPECT_EQ(Estimates::AxisDays(longer, 1, 4, true), 6);
}
}  // namespace
