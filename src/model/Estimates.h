#pragma once
// Estimates: the model's concentration at each measured sample and its difference from the measurement, the
// peak that the graph settings offer as the y-axis maximum, and the whole days the x axis spans, of the schedule and
// parameters given (DMdl::ConcentrationInput). Every concentration comes from the schedule's superposition
// (ScheduleConcentration, DMdl::DoseContribution), so an estimate agrees with the curve drawn under its mark.
#include <vector>

#include "model/ConcentrationInput.h"

namespace Estimates {
// The schedule's concentration, mg/L, at a sample taken `hoursAfter` hours after dose `dose`, or NaN when
// `dose` is not a dose of the schedule (1..DosageNumber). It sums, in row order, the sample's own dose, every
// earlier row given by the sample's time and every later row given strictly before it: a sample taken after a
// later dose also carries that dose, while a trough taken at the very time of the next dose does not, and a dose
// listed earlier but given later (a schedule that runs back in time) is not yet given. A sample timed before its
// own dose (a negative time, as a file may hold) is taken at that moment against the last dose given by then, as
// the curve is; before the first dose it is 0.
double AtSample(const DMdl::ConcentrationInput& in, int dose, double hoursAfter);

struct SampleEstimate {
  // The sample's dose is in the schedule: it has an estimate and counts in the sum of squares.
  bool counted = false;
  double estimate = 0;  // display unit; NaN when not counted
  double residual = 0;  // measured − estimate: positive when the measurement lies above the model
};

struct SampleEstimates {
  std::vector<SampleEstimate> samples;  // one per measured sample MsrData(1..MsrDataNum), in order
  // Of the counted residuals; not finite when one of them is not, and NaN when no sample counts.
  double sumOfSquares = 0;
};

// The estimate of every measured sample of the input in the display unit (`unitFactor` × mg/L); NaN for a sample
// whose dose is not in the schedule.
SampleEstimates EstimateSamples(const DMdl::ConcentrationInput& in, double unitFactor);

// The highest concentration, mg/L, over doses first..last (intersected with the schedule), sampled every
// `stepTenths` tenths of an hour from each dose's time up to and including the next row's time, every sample
// summing rows 1..dose. Strictly greater values win, starting from 0, so the peak is never below 0; an empty
// range gives 0. Not a number when a sample is not finite (the parameters before a commit, a volume of 0): such a
// model has no peak, and its label shows "---". A step below one tenth counts as one.
double Peak(const DMdl::ConcentrationInput& in, int first, int last, int stepTenths);

// The x axis's length in whole days for doses first..last (intersected with the schedule): the hours from the
// first dose to the row after the last, in whole hours, divided by 24 toward zero; one more day in
// point-to-point mode. An empty range spans 0 hours.
int AxisDays(const DMdl::ConcentrationInput& in, int first, int last, bool pointToPoint);
}  // namespace Estimates
