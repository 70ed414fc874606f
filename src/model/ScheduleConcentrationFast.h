#pragma once
// The curve's points, the points a drawing needs and the peak, evaluated by carrying exponential terms from point to
// point: the same numbers as ForEachCurvePoint (ScheduleConcentration.h), at a cost that follows the doses and the
// pixels rather than the points.
#include <concepts>
#include <cstddef>
#include <functional>

#include "model/ScheduleConcentration.h"

namespace ScheduleConcentration {
// Where the walks below give their points: some at a time, in order. The templates below make one of the caller's
// function, so that it is called on each point directly rather than through a std::function, whose call would cost
// about as much as the point (curve_bench prints what a point walked costs).
struct PointSink {
  const void* context = nullptr;
  void (*take)(const void* context, const CurvePoint* points, std::size_t count) = nullptr;

  void operator()(const CurvePoint* points, std::size_t count) const { take(context, points, count); }

  template <typename Point>
  static PointSink Of(const Point& point) {
    return {&point, [](const void* context, const CurvePoint* points, std::size_t count) {
              const Point& f = *static_cast<const Point*>(context);
              for (std::size_t n = 0; n < count; ++n) f(points[n]);
            }};
  }
};

template <typename Point>
concept PointFunction = std::invocable<const Point&, const CurvePoint&>;

// The same points in the same order, at a cost that grows with points plus doses rather than their product:
// the rows whose formula no longer changes, and the infusions still running, are carried from point to point and
// from dose to dose as sums of exponential terms, each new row taken from its equation at its dose's first point. Agrees with
// ForEachCurvePoint to within 1e-12 of the size of the summed terms, or within the smallest normal number
// (2.2e-308) where every term has underflowed below it (such a sum is 0), and is non-finite exactly where it is;
// beyond that only by the rounding of the time. Both read a row at its hours since the dose rounded to their last
// digit (the direct sum at every point, this one where it takes the row), which moves a term by that rounding
// (at most 2.2e-16 of the hours) times its rate constant, in parts of itself. While a term still falls from its
// dose that is less than 1e-12, since it has underflowed once the hours reach 745 over its rate constant; after a
// long infusion's end it is not: just after one of 1,536 h ends, at a rate constant of 664/h, the two differ by
// 6e-11 of the terms, and the tests of long gaps allow 1e-9 of them.
// A row that is not finite (a volume of 0, the all-zero parameters before a commit) is not evaluated again at
// every point, nor is the rest of a dose once every term in it has underflowed.
void ForEachCurvePointFast(const DMdl::ConcentrationInput& in, const CurveGrid& grid, PointSink points);
template <PointFunction Point>
void ForEachCurvePointFast(const DMdl::ConcentrationInput& in, const CurveGrid& grid, const Point& point) {
  ForEachCurvePointFast(in, grid, PointSink::Of(point));
}

// A stretch of one dose's points, first..last a step apart, over which the curve only rises or only falls (or stays
// level, to within the roundings of its sums): given in place of its points, each evaluated on asking. Valid only
// while it is being given.
struct CurveRun {
  int dose = 0;
  int firstTenths = 0;
  int lastTenths = 0;
  int stepTenths = 1;
  int originTenths = 0;  // the grid time of the time axis's left end
  CurvePoint first;      // the run's ends, evaluated; their values are finite
  CurvePoint last;
  std::function<CurvePoint(int tenths)> point;  // the point at a grid time of the run

  long long Count() const { return ((long long)lastTenths - firstTenths) / stepTenths + 1; }
  int Tenths(long long n) const { return int(firstTenths + n * stepTenths); }
  // The n-th point's CurvePoint::axisHours, without evaluating it.
  double AxisHours(long long n) const { return (double(Tenths(n)) - originTenths) / 10; }
  CurvePoint At(long long n) const { return n == 0 ? first : n == Count() - 1 ? last : point(Tenths(n)); }
};

// The pixel columns a drawing has for the time axis: what makes a long stretch worth splitting into runs rather
// than walking its points. None (the default) splits every stretch long enough.
struct DrawingColumns {
  double hoursPerColumn = 0;
  int count = 0;
};

// The points of ForEachCurvePointFast that a drawing needs, in the same order and with the same values: where the
// rest of a dose's points are all within `flat` of 0 in the display unit (less than that in size), or all
// non-finite, only the first and the last of them are given. A curve drawn through those points is the one drawn
// through all of them when every value within `flat` of 0 lands on the same height. With `run`, a stretch of
// points between two changes of a row's equation (a dose, an infusion's end) that is too long to walk comes as the
// runs over which the curve rises or falls throughout, whatever the number of points in them; their values are
// finite. Given the drawing's columns, such a stretch that crosses too few of them for its points to be worth
// splitting is walked point by point. What the curve draws with.
void ForEachDrawnPointFast(const DMdl::ConcentrationInput& in, const CurveGrid& grid, double flat, PointSink points,
                           const std::function<void(const CurveRun&)>& run, const DrawingColumns& columns);
template <PointFunction Point>
void ForEachDrawnPointFast(const DMdl::ConcentrationInput& in, const CurveGrid& grid, double flat, const Point& point,
                           const std::function<void(const CurveRun&)>& run = {}, const DrawingColumns& columns = {}) {
  ForEachDrawnPointFast(in, grid, flat, PointSink::Of(point), run, columns);
}

// The largest value (mg/L) of ForEachCurvePointFast's points, strictly greater values winning from 0: 0 when there
// are no points or none is above 0, and not a number when any point is not finite (the model then has no peak).
// The rest of a dose is not evaluated once the carried sums show that it cannot win, and of a long stretch that
// only rises or falls only its ends are: the cost grows with the doses, not with the points.
double PeakFast(const DMdl::ConcentrationInput& in, const CurveGrid& grid);

// How many points the fast evaluations above have summed since the program started: what their cost grows with.
unsigned long long FastSums();

// For the tests: off, the walks above evaluate every point by itself, as they do beside a row evaluated by its
// equation, instead of reading the points between two of their decisions from the sums already moved there. The
// points, the runs and the peak are meant to be the same either way. On unless a test sets it.
void SetQuietStretchesForTests(bool on);
}  // namespace ScheduleConcentration
