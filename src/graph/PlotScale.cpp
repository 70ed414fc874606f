/*
 * Converts graph coordinates to picture pixels in two stages, first in doubles and then in
 * integers. Axes derives the pixels-per-hour and pixels-per-concentration scales from the picture
 * size, margins and unit, returning NaN whenever the axis has no valid scale. Mapping stores those
 * scales so each curve point needs only a multiply and an add. PixelSegment, PixelSpan and PixelAt
 * come last: they drop non-finite positions, clip to within Margin of the picture, and only then
 * round to integers. AxisLabel is independent of the rest and shortens numbers so a label fits
 * beside the axis.
 */
#include "graph/PlotScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Numbers.h"

namespace PlotScale {
namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool Positive(double value) { return std::isfinite(value) && value > 0; }

// Keeps positions within 4096 of the 0..limit range, so a later rounding cannot overflow int.
bool Within(double position, int limit) { return position >= -Margin && position <= limit + Margin; }
}  // namespace

double Axes::ConcentrationScale() const {
  const double span = height - (Top + Bottom) * unit;
  const double scale = log ? span / (std::log(yMax) - std::log(logMin)) : span / yMax;
  // A log minimum that is not finite and positive yields NaN, even when the division happened to
  // give a finite result.
  if (log && !Positive(logMin)) return NaN;
  return Positive(scale) ? scale : NaN;
}

double Axes::TimeScale() const {
  // Example: width 600, unit 1 and 168 hours give (600 − 75) / 168 = 3.125 pixels per hour.
  const double scale = (width - (Left + Right) * unit) / axisHours;
  return Positive(scale) ? scale : NaN;
}

double Axes::ConcentrationY(double conc) const { return Mapping(*this).Y(conc); }

double Axes::TimeX(double hours) const { return Mapping(*this).X(hours); }

Mapping::Mapping(const Axes& axes)
    : timeScale_(axes.TimeScale()),
      concScale_(axes.ConcentrationScale()),
      left_(axes.LeftEdge()),
      bottom_(axes.BottomEdge()),
      log_(axes.log),
      logMin_(axes.logMin),
      logOfMin_(std::log(axes.logMin)) {}

std::string AxisLabel(double value, double room, const std::function<double(const std::string&)>& width) {
  std::string text = Str(value);
  if (!std::isfinite(value) || value == 0 || width(text) <= room) return text;
  // For 33.333…, log10 is about 1.52, so magnitude is 1, and 6 digits gives scale 10^4: 333333.33
  // rounds to 333333, which is 33.3333. Digits go from 14 downward, so the longest version that
  // fits is returned.
  const double magnitude = Floor(std::log10(std::fabs(value)));
  std::string narrowest = text;
  for (int digits = 14; digits >= 1; --digits) {
    const double scale = std::pow(10.0, digits - 1 - magnitude);
    const double rounded = std::round(value * scale) / scale;
    // Scaling a tiny magnitude by up to 10^14 can overflow, so that rounding is skipped.
    if (!std::isfinite(rounded)) continue;
    text = Str(rounded);
    if (width(text) <= room) return text;
    if (width(text) < width(narrowest)) narrowest = text;
  }
  return narrowest;
}

double LogMinimum(int index) { return 1 / std::pow(10.0, index); }

std::optional<std::array<int, 4>> PixelSegment(double x1, double y1, double x2, double y2, int width, int height) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return std::nullopt;
  // Cohen-Sutherland: an end outside is moved onto the edge it lies beyond, that coordinate set exactly, so that
  // huge coordinates lose no precision where the line enters.
  const double left = -Margin, top = -Margin, right = width + Margin, bottom = height + Margin;
  auto code = [&](double x, double y) {
    return (x < left ? 1 : 0) | (x > right ? 2 : 0) | (y < top ? 4 : 0) | (y > bottom ? 8 : 0);
  };
  int c1 = code(x1, y1), c2 = code(x2, y2);
  for (int pass = 0; pass < 8 && (c1 | c2); ++pass) {
    // Both ends lie beyond the same edge, so the line cannot cross the area.
    if (c1 & c2) return std::nullopt;
    const int out = c1 ? c1 : c2;
    double x, y;
    if (out & 1) x = left, y = y1 + (y2 - y1) * ((left - x1) / (x2 - x1));
    else if (out & 2) x = right, y = y1 + (y2 - y1) * ((right - x1) / (x2 - x1));
    else if (out & 4) y = top, x = x1 + (x2 - x1) * ((top - y1) / (y2 - y1));
    else y = bottom, x = x1 + (x2 - x1) * ((bottom - y1) / (y2 - y1));
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    // The first end is moved whenever it is outside; the second end is handled only after that.
    if (out == c1) x1 = x, y1 = y, c1 = code(x1, y1);
    else x2 = x, y2 = y, c2 = code(x2, y2);
  }
  if (c1 | c2) return std::nullopt;
  return std::array<int, 4>{ToInteger(x1), ToInteger(y1), ToInteger(x2), ToInteger(y2)};
}

std::optional<std::array<int, 2>> PixelSpan(double start, double length, int limit) {
  const double end = start + length;
  if (!std::isfinite(start) || !std::isfinite(end)) return std::nullopt;
  if (Within(start, limit) && Within(end, limit)) return std::array<int, 2>{ToInteger(start), ToInteger(length)};
  // Once clipped, the span runs from low to high, so a negative length comes back as a positive
  // one.
  double low = std::min(start, end), high = std::max(start, end);
  if (high < -Margin || low > limit + Margin) return std::nullopt;
  low = std::max(low, -Margin);
  high = std::min(high, limit + Margin);
  return std::array<int, 2>{ToInteger(low), ToInteger(high - low)};
}

std::optional<int> PixelAt(double position, int limit) {
  if (!std::isfinite(position) || !Within(position, limit)) return std::nullopt;
  return ToInteger(position);
}
}  // namespace PlotScale
