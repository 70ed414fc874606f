#pragma once
// PlotScale: where times and concentrations land on the graph's plot area. The plot area lies 50 pixels in from
// the left, 25 from the right, 20 from the top and 50 from the bottom of the picture. Every mapping gives a
// Double, NaN when the axis cannot place the value (a scale that is not finite and positive, a value that is not
// finite, or 0 or below on a logarithmic axis); the conversion to pixels happens last, after clipping.
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace PlotScale {
constexpr int Left = 50;
constexpr int Right = 25;
constexpr int Top = 20;
constexpr int Bottom = 50;
// The text height the labels and titles are laid out for, and the least room between two labels side by side.
constexpr int TextSize = 12;
constexpr int LabelGap = 3;
// How far outside the picture a drawn position may lie before it is clipped in Doubles, so that no position
// converted to pixels is anywhere near the Integer range.
constexpr double Margin = 4096;

struct Axes {
  int width = 0;   // picture size, pixels
  int height = 0;
  double yMax = 0;        // top of the concentration axis, display unit
  bool log = false;       // logarithmic concentration axis
  double logMin = 0.01;   // bottom of the logarithmic axis, display unit
  double axisHours = 0;   // length of the time axis, hours
  // Units of the drawing context per pixel of the graph's layout: 1 on screen and in the picture, more on paper,
  // where the margins, ticks and texts are laid out the same and drawn finer.
  double unit = 1;

  double LeftEdge() const { return Left * unit; }
  double BottomEdge() const { return height - Bottom * unit; }

  // Pixels per display unit (linear) or per unit of natural logarithm (log); NaN when the axis has no scale
  // (a y maximum not above 0, or not above the log minimum on a logarithmic axis).
  double ConcentrationScale() const;
  // Pixels per hour; NaN for an axis of no length.
  double TimeScale() const;
  // y of a concentration; on a logarithmic axis a value below the minimum lies on the bottom line.
  double ConcentrationY(double conc) const;
  // x of a time from the left end of the axis.
  double TimeX(double hours) const;
};

// The two mappings of Axes with the scales worked out once, for the many points of a curve: the same numbers as
// Axes::TimeX and Axes::ConcentrationY, which use it.
class Mapping {
 public:
  explicit Mapping(const Axes& axes);
  double X(double hours) const {
    return std::isnan(timeScale_) || !std::isfinite(hours) ? NaN() : timeScale_ * hours + left_;
  }
  double Y(double conc) const {
    if (std::isnan(concScale_) || std::isnan(conc)) return NaN();
    if (!log_) return std::isfinite(conc) ? bottom_ - concScale_ * conc : NaN();
    if (conc < logMin_) conc = logMin_;
    return std::isfinite(conc) ? bottom_ - concScale_ * (std::log(conc) - logOfMin_) : NaN();
  }

 private:
  static double NaN() { return std::numeric_limits<double>::quiet_NaN(); }
  double timeScale_, concScale_, left_, bottom_;
  bool log_;
  double logMin_, logOfMin_;
};

// A concentration label that fits the room left of the axis, as `width` measures text: the value as Str writes it,
// else rounded to as many significant digits as fit (a third of the way up an axis to 100 is "33.333", not
// "33.3333333333333" cut at the picture's edge); the narrowest of these when none fits.
std::string AxisLabel(double value, double room, const std::function<double(const std::string&)>& width);

// The log minimum of a row of the log-minimum choice (0 "1.0", 1 "0.1", 2 "0.01").
double LogMinimum(int index);

// A line between two positions as whole pixels: the part of it within Margin of a width × height picture, each
// end rounded. None when an end is not finite or no part of it lies there.
std::optional<std::array<int, 4>> PixelSegment(double x1, double y1, double x2, double y2, int width, int height);

// A span start..start+length (either sign of length) cut to within Margin of 0..limit, as a rounded start and a
// rounded length; none when an end is not finite or it lies wholly outside.
std::optional<std::array<int, 2>> PixelSpan(double start, double length, int limit);

// A position on one axis as a pixel when it lies within Margin of 0..limit; none otherwise (or not finite).
std::optional<int> PixelAt(double position, int limit);
}  // namespace PlotScale
