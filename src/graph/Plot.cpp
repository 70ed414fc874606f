#include "graph/Plot.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "base/Numbers.h"
#include "graph/PlotScale.h"
#include "model/Limits.h"
#include "model/ScheduleConcentration.h"
#include "model/ScheduleConcentrationFast.h"
#include "ui/drawing/Graphics.h"

namespace {
std::function<void(const std::string&)>& Observer() {
  static std::function<void(const std::string&)> observer;
  return observer;
}
}  // namespace

void SetPlotStepObserverForTests(std::function<void(const std::string&)> observer) {
  Observer() = std::move(observer);
}

void NotePlotStep(const char* step) {
  if (Observer()) Observer()(step);
}

namespace {
// Off only for the tests that compare the gathered ticks with every tick drawn in turn.
bool& GatherTicks() {
  static bool on = true;
  return on;
}
}  // namespace

void SetTickColumnsForTests(bool on) { GatherTicks() = on; }

namespace {
constexpr int kTextSize = PlotScale::TextSize;
// More day ticks or decades than these could not be told apart on any screen; a value that asks for them comes
// from a miscomputed setting, and drawing them would only stall the window.
constexpr int kMaxDays = 100000;
constexpr int kMaxDecades = 400;

// The least room between two day labels, in pixels of the layout.
constexpr double kLabelGap = PlotScale::LabelGap;

const Color kBlack = RGB(0, 0, 0);
const Color kGrey = RGB(128, 128, 128);
const Color kSilver = RGB(192, 192, 192);

PlotScale::Axes AxesOf(const Graphics& g, const PlotInput& input) {
  PlotScale::Axes axes;
  axes.width = g.Width();
  axes.height = g.Height();
  axes.yMax = input.YaxisMax;
  axes.log = input.LogScale;
  axes.logMin = PlotScale::LogMinimum(input.LogMinIndex);
  axes.axisHours = double(input.XaxisDays) * 24;
  axes.unit = input.Unit > 0 && std::isfinite(input.Unit) ? input.Unit : 1;
  return axes;
}

// A length of the layout in the context's units.
int Units(double pixels, const PlotScale::Axes& axes) { return std::max(1, ToInteger(pixels * axes.unit)); }

void Line(Graphics& g, double x1, double y1, double x2, double y2) {
  if (auto s = PlotScale::PixelSegment(x1, y1, x2, y2, g.Width(), g.Height()))
    g.DrawLine((*s)[0], (*s)[1], (*s)[2], (*s)[3]);
}

// A concentration label: its right end 5 left of the axis, its baseline half a text height below the tick. It
// takes a form that fits between the picture's left edge and there, and never starts left of the edge.
void ConcentrationLabel(Graphics& g, double value, double tickY, const PlotScale::Axes& axes) {
  const double room = axes.LeftEdge() - 5 * axes.unit;
  const std::string text =
      PlotScale::AxisLabel(value, room, [&g](const std::string& label) { return g.StringWidth(label); });
  const auto x = PlotScale::PixelAt(std::max(0.0, room - g.StringWidth(text)), g.Width());
  const auto y = PlotScale::PixelAt(tickY + kTextSize * 0.5 * axes.unit, g.Height());
  if (x && y) g.DrawString(text, *x, *y);
}

void Band(Graphics& g, const PlotInput& input, const PlotScale::Axes& axes) {
  const double scale = axes.ConcentrationScale();
  const double bottom = axes.BottomEdge();
  double top, height;
  if (axes.log) {
    top = bottom - scale * (std::log(input.RangeUp) - std::log(axes.logMin));
    height = scale * (std::log(input.RangeUp) - std::log(input.RangeLow));
  } else {
    top = bottom - input.RangeUp * scale;
    height = (input.RangeUp - input.RangeLow) * scale;
  }
  const auto span = PlotScale::PixelSpan(top, height, axes.height);
  if (!span) return;
  g.ForeColor(input.RangeColor);
  g.FillRect(ToInteger(axes.LeftEdge()), (*span)[0],
             ToInteger(axes.width - (PlotScale::Left + PlotScale::Right) * axes.unit), (*span)[1]);
}

void LogAxis(Graphics& g, const PlotScale::Axes& axes) {
  const double decades = Floor(std::log(axes.yMax) / std::log(10.0)) + 2;
  const int last = std::isfinite(decades) ? ToInteger(std::min(decades, double(kMaxDecades))) : -1;
  const double left = axes.LeftEdge();
  for (int i = 0; i <= last; ++i) {
    for (int j = 1; j <= 10; ++j) {
      const double v = (axes.logMin * std::pow(10.0, i)) * j;
      if (axes.yMax < v) break;
      const double y = axes.ConcentrationY(v);
      const bool major = j == 1 || j == 10;
      g.ForeColor(major ? kBlack : kSilver);
      Line(g, left, y, left + (major ? 10 : 5) * axes.unit, y);
      if (j == 10) ConcentrationLabel(g, v, y, axes);
    }
  }
}

void LinearAxis(Graphics& g, const PlotInput& input, const PlotScale::Axes& axes) {
  const int count = input.YaxisMajorCnt;
  if (count < 1) return;
  const double left = axes.LeftEdge();
  const double span = axes.height - (PlotScale::Top + PlotScale::Bottom) * axes.unit;
  for (int i = 1; i <= count + 1; ++i) {
    const double y = (span / count) * (i - 1) + PlotScale::Top * axes.unit;
    g.ForeColor(kGrey);
    Line(g, left, y, left + 6 * axes.unit, y);
    g.ForeColor(kBlack);
    ConcentrationLabel(g, (input.YaxisMax / count) * (count - i + 1), y, axes);
  }
}

// Where day i's tick stands; none when it cannot be placed.
std::optional<int> DayX(int i, double dayWidth, double left, int width) {
  return PlotScale::PixelAt(dayWidth * i + left, width);
}

// The left end of day i's label, centred on its tick.
std::optional<int> DayLabelLeft(const Graphics& g, int tickX, const std::string& label, int width) {
  return PlotScale::PixelAt(tickX - g.StringWidth(label) / 2, width);
}

// The step between labelled days: 1, 2, 5, 7, 14, 28 and then twice the step before, the first at which no two
// labels come closer than `gap`.
int DayLabelStep(const Graphics& g, int days, double dayWidth, double left, double gap) {
  // Past 28 days the step doubles, so that even the longest axis needs only a few tries.
  constexpr std::array<int, 6> kSteps{1, 2, 5, 7, 14, 28};
  const auto fits = [&](int step) {
    double lastRight = -std::numeric_limits<double>::infinity();
    for (int i = 0; i <= days; i += step) {
      const auto x = DayX(i, dayWidth, left, g.Width());
      if (!x) continue;
      const std::string label = Str(i);
      const auto labelLeft = DayLabelLeft(g, *x, label, g.Width());
      if (!labelLeft) continue;
      if (*labelLeft - lastRight < gap) return false;
      lastRight = *labelLeft + g.StringWidth(label);
    }
    return true;
  };
  int step = 1;
  for (std::size_t k = 0;; ++k) {
    step = k < kSteps.size() ? kSteps[k] : step * 2;
    if (step > days || fits(step)) return step;
  }
}

// The time axis's ticks gathered by pixel column, each column drawn once as the last of its ticks left it: a day
// tick over the whole of its length, or a minor tick over the lower part of a day tick or alone. Where days lie
// closer than a pixel, thousands of ticks share a few hundred columns. A column's pixels are the same as when
// every tick is drawn in turn wherever the pen is a pixel wide, as on screen; with a wider pen (on paper) the
// columns overlap and are drawn left to right.
class TickColumns {
 public:
  explicit TickColumns(int width)
      : offset_(int(PlotScale::Margin)), last_(std::size_t(std::max(width, 0)) + 2 * std::size_t(offset_) + 1) {}

  void Day(int x) {
    if (Tick* t = At(x)) *t = Tick::Day;
  }
  void Minor(int x) {
    if (Tick* t = At(x)) *t = *t == Tick::Day || *t == Tick::DayThenMinor ? Tick::DayThenMinor : Tick::Minor;
  }

  void Draw(Graphics& g, double bottom, double unit) const {
    for (std::size_t k = 0; k < last_.size(); ++k) {
      const Tick t = last_[k];
      if (t == Tick::None) continue;
      const int x = int(k) - offset_;
      if (t == Tick::Day || t == Tick::DayThenMinor) {
        g.ForeColor(kBlack);
        Line(g, x, bottom, x, bottom + 6 * unit);
      }
      if (t == Tick::Minor || t == Tick::DayThenMinor) {
        g.ForeColor(kGrey);
        Line(g, x, bottom, x, bottom + 4 * unit);
      }
    }
  }

 private:
  enum class Tick : unsigned char { None, Day, Minor, DayThenMinor };
  Tick* At(int x) {
    const long long k = (long long)x + offset_;
    return k >= 0 && k < (long long)last_.size() ? &last_[std::size_t(k)] : nullptr;
  }

  int offset_;
  std::vector<Tick> last_;
};

void TimeAxis(Graphics& g, const PlotInput& input, const PlotScale::Axes& axes) {
  if (input.XaxisDays < 1 || input.XaxisDays > kMaxDays) return;
  const double left = axes.LeftEdge();
  const double dayWidth = (axes.width - (PlotScale::Left + PlotScale::Right) * axes.unit) / input.XaxisDays;
  const double bottom = axes.BottomEdge();
  const int step = DayLabelStep(g, input.XaxisDays, dayWidth, left, kLabelGap * axes.unit);
  const auto labelY = PlotScale::PixelAt(bottom + (kTextSize + 9) * axes.unit, axes.height);
  TickColumns columns(axes.width);
  const auto day = [&](int x) {
    if (GatherTicks()) return columns.Day(x);
    g.ForeColor(kBlack);
    Line(g, x, bottom, x, bottom + 6 * axes.unit);
  };
  const auto minor = [&](int x) {
    if (GatherTicks()) return columns.Minor(x);
    g.ForeColor(kGrey);
    Line(g, x, bottom, x, bottom + 4 * axes.unit);
  };
  for (int i = 0; i <= input.XaxisDays; ++i) {
    const auto x = DayX(i, dayWidth, left, axes.width);
    if (!x) continue;
    day(*x);
    if (i % step == 0) {
      const std::string label = Str(i);
      const auto labelX = DayLabelLeft(g, *x, label, axes.width);
      g.ForeColor(kBlack);
      if (labelX && labelY) g.DrawString(label, *labelX, *labelY);
    }
    if (i == input.XaxisDays || input.XStep < 1) continue;
    // Minor ticks that all fall in this column, before the next day's tick there, leave it as that tick does.
    const auto lastMinor = PlotScale::PixelAt(*x + (input.XStep * dayWidth) / (input.XStep + 1), axes.width);
    if (GatherTicks() && lastMinor == x && DayX(i + 1, dayWidth, left, axes.width) == x) continue;
    for (int j = 1; j <= input.XStep; ++j) {
      const double at = *x + (j * dayWidth) / (input.XStep + 1);
      if (const auto mx = PlotScale::PixelAt(at, axes.width)) minor(*mx);
    }
  }
  columns.Draw(g, bottom, axes.unit);
}
}  // namespace

void DrawAxes(Graphics& g, const PlotInput& input) {
  NotePlotStep("GraphXY");
  if (!input.GraphSet) return;
  const PlotScale::Axes axes = AxesOf(g, input);
  const double left = axes.LeftEdge(), top = PlotScale::Top * axes.unit;
  const double bottom = axes.BottomEdge();
  const bool scaled = !std::isnan(axes.ConcentrationScale());
  // Labels and titles are laid out for this text size, whatever the context.
  g.TextSize(Units(kTextSize, axes));
  g.PenWidth(Units(1, axes));
  g.PenHeight(Units(1, axes));
  // The band goes first so that the ticks, the axes and the curve lie over it.
  if (input.RangeSet && scaled) Band(g, input, axes);
  if (scaled) {
    if (axes.log) LogAxis(g, axes);
    else LinearAxis(g, input, axes);
  }
  TimeAxis(g, input, axes);

  g.ForeColor(kBlack);
  g.PenWidth(Units(2, axes));
  g.PenHeight(Units(2, axes));
  Line(g, left, top, left, bottom);
  Line(g, left, bottom, axes.width - PlotScale::Right * axes.unit, bottom);
  g.PenWidth(Units(1, axes));
  g.PenHeight(Units(1, axes));

  // The concentration title reads upwards, centred on the middle of the plot area's height.
  const double middle = (axes.height - (PlotScale::Top + PlotScale::Bottom) * axes.unit) / 2.0 + top;
  if (const auto y = PlotScale::PixelAt(middle - g.StringWidth(input.YaxisTitle) / 2, axes.height))
    g.DrawRotatedString(input.YaxisTitle, ToInteger(kTextSize * 0.5 * axes.unit), *y, 0);
  const auto titleX =
      PlotScale::PixelAt((axes.width - 75 * axes.unit) - g.StringWidth(input.XaxisTitle), axes.width);
  const auto titleY = PlotScale::PixelAt(bottom + (kTextSize * 2.5 + 5) * axes.unit, axes.height);
  if (titleX && titleY) g.DrawString(input.XaxisTitle, *titleX, *titleY);
}

namespace {
// The curve's pixel segments. With `gather`, the segments lying in one pixel column are drawn as one line over
// their extent, and the lines go to the context in batches: a long schedule puts hundreds of points in each
// column, and a one-pixel line between two points of a column covers just the rows between them, so the picture
// is the same with a few lines per column. Without it, every segment is drawn on its own as it comes.
class CurveLines {
 public:
  CurveLines(Graphics& g, bool gather) : g_(g), gather_(gather) {}

  void Segment(const std::array<int, 4>& s) {
    if (!gather_) {
      g_.DrawLine(s[0], s[1], s[2], s[3]);
      return;
    }
    if (s[0] == s[2]) {
      const int low = std::min(s[1], s[3]), high = std::max(s[1], s[3]);
      // Overlapping or touching rows of the same column join the open run.
      if (open_ && s[0] == first_[0] && low <= high_ + 1 && high >= low_ - 1) {
        low_ = std::min(low_, low);
        high_ = std::max(high_, high);
        joined_ = true;
        return;
      }
      Close();
      open_ = true;
      joined_ = false;
      first_ = s;
      low_ = low;
      high_ = high;
      return;
    }
    Close();
    Add(s);
  }

  // Takes the segment of no length at (x, y) when the open run already covers it, as Segment would: most points
  // of a long schedule land on the pixel of the point before.
  bool Repeat(int x, int y) {
    if (!gather_ || !open_ || x != first_[0] || y < low_ || y > high_) return false;
    joined_ = true;
    return true;
  }

  // Draws what is still held.
  void Flush() {
    Close();
    if (!batch_.empty()) g_.DrawLines(batch_.data(), batch_.size());
    batch_.clear();
  }

 private:
  // A batch holds a bounded number of lines, so that no curve needs more memory than that.
  static constexpr std::size_t kBatch = 4096;

  void Add(const std::array<int, 4>& s) {
    batch_.push_back(s);
    if (batch_.size() == kBatch) Flush();
  }

  // Ends the open run: a run of one segment is that segment.
  void Close() {
    if (!open_) return;
    open_ = false;
    Add(joined_ ? std::array<int, 4>{first_[0], low_, first_[0], high_} : first_);
  }

  Graphics& g_;
  bool gather_;
  std::vector<std::array<int, 4>> batch_;
  bool open_ = false;
  bool joined_ = false;
  std::array<int, 4> first_{};
  int low_ = 0, high_ = 0;
};

// Where a position lands: its pixel when it lies within the margin of 0..limit, where positions are rounded, and
// one place before and one after the margin, since no line between two positions there reaches the picture.
long long PixelOrSide(double position, int limit) {
  if (position < -PlotScale::Margin) return LLONG_MIN;
  if (position > limit + PlotScale::Margin) return LLONG_MAX;
  return ToInteger(position);
}

// The points of a run that the curve's lines must pass through to cover what the lines through all of its points
// do, given to `point` in order. A run rises or falls throughout and its times only grow: in each pixel column its
// points lie between the first and the last of them there, and once a point lands on the last point's row, so do
// all after it. A height too large to be a number draws no line: those of a column lie at one end of it, and the
// last finite one is passed through as well.
template <typename Point>
void RunPoints(const ScheduleConcentration::CurveRun& r, const PlotScale::Mapping& place, int width, int height,
               const Point& point) {
  // No point of it is finite: the curve breaks there once.
  if (!std::isfinite(r.first.conc)) {
    point(r.first);
    point(r.last);
    return;
  }
  const auto y = [&](const ScheduleConcentration::CurvePoint& p) { return place.Y(p.plotted); };
  const auto column = [&](long long n) { return PixelOrSide(place.X(r.AxisHours(n)), width); };
  const long long count = r.Count();
  const long long lastRow = PixelOrSide(y(r.last), height);
  ScheduleConcentration::CurvePoint now = r.first;
  point(now);
  for (long long n = 0; n < count - 1;) {
    if (PixelOrSide(y(now), height) == lastRow) {
      point(r.last);
      return;
    }
    // The last point of the run in n's column.
    const long long c = column(n);
    long long last = n, after = count - 1;
    if (column(after) == c) last = after;
    while (after - last > 1) {
      const long long mid = last + (after - last) / 2;
      (column(mid) == c ? last : after) = mid;
    }
    if (last > n) {
      const ScheduleConcentration::CurvePoint end = r.At(last);
      const bool finite = std::isfinite(y(now));
      if (std::isfinite(y(end)) != finite) {
        long long a = n, b = last;
        while (b - a > 1) {
          const long long mid = a + (b - a) / 2;
          (std::isfinite(y(r.At(mid))) == finite ? a : b) = mid;
        }
        if (a > n) point(r.At(a));
        if (b < last) point(r.At(b));
      }
      point(end);
    }
    if (last == count - 1) return;
    n = last + 1;
    now = r.At(n);
    point(now);
  }
}

void DrawCurveLines(Graphics& g, const PlotInput& input, CurvePath path) {
  NotePlotStep("CurveDisp");
  if (!input.PKSet) return;
  const PlotScale::Axes axes = AxesOf(g, input);
  if (std::isnan(axes.ConcentrationScale()) || std::isnan(axes.TimeScale())) return;
  const PlotScale::Mapping place(axes);
  const int width = axes.width, height = axes.height;
  g.ForeColor(input.Overwrite ? input.OverWriteColor : kBlack);
  // One pixel of the layout wide, however fine the context.
  g.PenWidth(Units(1, axes));
  g.PenHeight(Units(1, axes));
  CurveLines lines(g, path == CurvePath::Gathered);
  // The polyline starts at the lower left corner of the plot area; a point that cannot be placed breaks it, and
  // the next one that can starts it again.
  bool joined = true;
  double lastX = axes.LeftEdge(), lastY = axes.BottomEdge();
  bool lastRounded = std::floor(lastX) == lastX && std::floor(lastY) == lastY;
  const auto near = [](double position, int limit) {
    return position >= -PlotScale::Margin && position <= limit + PlotScale::Margin;
  };
  // ToInteger of a position near the picture. Hundreds of points in a row fall within half a pixel of the one
  // before, which rounds the same way (rounding their difference never brings it below 0.5).
  double roundedX = NAN, roundedY = NAN;
  const auto round = [](double position, double& rounded) {
    if (!(std::abs(position - rounded) < 0.5)) rounded = ToInteger(position);
    return rounded;
  };
  // The last point was taken by the open run as it stands (Repeat): a point on the same pixel changes nothing.
  bool repeated = false;
  const auto point = [&](const ScheduleConcentration::CurvePoint& p) {
    const double x = place.X(p.axisHours);
    const double y = std::isfinite(p.plotted) ? place.Y(p.plotted) : NAN;
    // Most points of a long schedule: rounded to the pixel of the point before (not a number fails the test).
    if (repeated && std::abs(x - roundedX) < 0.5 && std::abs(y - roundedY) < 0.5 && near(x, width) &&
        near(y, height))
      return;
    repeated = false;
    if (std::isnan(x) || std::isnan(y)) {
      joined = false;
      return;
    }
    // Each point near the picture is rounded where it stands, so that neighbouring lines meet on the same pixel;
    // a line from a point far outside is cut at the picture's margin first.
    const bool nearX = near(x, width), nearY = near(y, height);
    const double toX = nearX ? round(x, roundedX) : x, toY = nearY ? round(y, roundedY) : y;
    const bool rounded = nearX && nearY;
    if (joined) {
      // Two rounded ends lie within the margin: the line is already whole pixels.
      if (rounded && lastRounded) {
        repeated = toX == lastX && toY == lastY && lines.Repeat(int(toX), int(toY));
        if (!repeated) lines.Segment({int(lastX), int(lastY), int(toX), int(toY)});
      }
      else if (const auto s = PlotScale::PixelSegment(lastX, lastY, toX, toY, width, height))
        lines.Segment(*s);
    }
    joined = true;
    lastX = toX;
    lastY = toY;
    lastRounded = rounded;
  };
  if (path == CurvePath::EverySegmentOfTheDirectSum) {
    ScheduleConcentration::ForEachCurvePoint(input.Concentration, input.Grid, point);
  } else if (path == CurvePath::EverySegment) {
    ScheduleConcentration::ForEachCurvePointFast(input.Concentration, input.Grid, point);
  } else {
    // Values that land on the bottom line whatever they are: below the log minimum, or less than half a pixel
    // from 0 on a linear axis. A long tail after a dose is then drawn as one line.
    const double flat = input.Grid.logMinimum > 0 ? input.Grid.logMinimum
                        : input.LogScale          ? PlotScale::LogMinimum(input.LogMinIndex)
                                                  : 0.49 / std::abs(axes.ConcentrationScale());
    const auto run = [&](const ScheduleConcentration::CurveRun& r) { RunPoints(r, place, width, height, point); };
    ScheduleConcentration::ForEachDrawnPointFast(input.Concentration, input.Grid, flat, point, run,
                                                 {1 / axes.TimeScale(), width});
  }
  lines.Flush();
}
}  // namespace

void DrawCurve(Graphics& g, const PlotInput& input, CurvePath path) { DrawCurveLines(g, input, path); }

void DrawMeasured(Graphics& g, const PlotInput& input) {
  NotePlotStep("MeasuredDataDisp");
  if (!input.PKSet) return;
  const PlotScale::Axes axes = AxesOf(g, input);
  // Axes without a scale place nothing anywhere; a mark of no size is none.
  if (std::isnan(axes.ConcentrationScale()) || std::isnan(axes.TimeScale()) || input.MarkSize < 1) return;
  const int diameter = Units(input.MarkSize, axes);
  // Only samples on the chosen doses of the schedule are marked; in point-to-point mode the time axis starts,
  // as the curve does, at the first chosen dose's time in whole tenths of an hour.
  const DMdl::ConcentrationInput& in = input.Concentration;
  const ScheduleConcentration::DoseRange doses =
      ScheduleConcentration::Doses(in, input.Grid.firstDose, input.Grid.lastDose);
  const double origin =
      input.Grid.pointToPoint && !doses.Empty() ? ToInteger(in.Sch(doses.first).DosePnt * 10) / 10.0 : 0;
  const double r = Round(input.MarkSize / 2.0) * axes.unit;
  g.ForeColor(input.MarkColor);
  const int count = std::min(in.MsrDataNum, DMdl::kCapacity);
  for (int i = 1; i <= count; ++i) {
    const Measure& sample = in.MsrData(i);
    if (sample.DoseNum < doses.first || sample.DoseNum > doses.last) continue;
    // The disc is centred on the sample: its corner r pixels up and left of the position.
    const double x = axes.TimeX(in.Sch(sample.DoseNum).DosePnt + sample.time - origin) - r;
    const double y = axes.ConcentrationY(sample.conc) - r;
    if (!std::isfinite(x) || !std::isfinite(y)) continue;
    // Nothing is clipped to the plot area, but a disc wholly off the picture is not drawn at all.
    if (x + diameter < 0 || y + diameter < 0 || x > g.Width() || y > g.Height()) continue;
    g.FillOval(ToInteger(x), ToInteger(y), diameter, diameter);
  }
  g.ForeColor(kBlack);
}

void DrawGraph(Graphics& g, const PlotInput& input) {
  DrawAxes(g, input);
  DrawLaidOver(g, input);
}

void DrawLaidOver(Graphics& g, const PlotInput& input) {
  DrawCurve(g, input);
  if (input.Measured) DrawMeasured(g, input);
}
