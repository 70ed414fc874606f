#pragma once
// PlotFrame: where a time and a concentration lie in the plot area of a drawing W × H. The area runs from x = 50
// to W − 25 and from y = 20 to H − 50; the time axis starts at `originHours`, the concentration axis at 0
// (linear) or at the log minimum (logarithmic). Positions are not rounded and not checked: a degenerate axis
// gives a position that is not finite, and the caller leaves such a point out.
struct PlotFrame {
  int width = 0;
  int height = 0;
  double axisHours = 0;    // length of the time axis
  double originHours = 0;  // the time at the left end of the axis
  double yMax = 0;         // top of the concentration axis, display unit
  double logMinimum = 0;   // above 0: a logarithmic axis with this bottom, display unit; 0: linear

  // The committed graph settings (ModuleGW, DMdl::logscaleFlag) on a drawing of width × height, the log
  // minimum being 10^-logMinIndex.
  static PlotFrame Committed(int width, int height, int logMinIndex);

  // The axes give a scale: a positive length of time, a maximum above the bottom of the axis, a plot area.
  bool Usable() const;
  double X(double hours) const;
  // A concentration below the log minimum lies on the bottom line; a linear axis has no limit.
  double Y(double conc) const;
};
