#include "graph/Report.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Numbers.h"
#include "graph/DataWindowFace.h"
#include "model/DMdl.h"
#include "model/Limits.h"
#include "model/ListColumns.h"
#include "model/ListsToModel.h"
#include "model/Route.h"
#include "ui/drawing/Graphics.h"
#include "ui/drawing/Picture.h"

namespace {
// ka and F stored as exactly 0 mean "not given".
std::string OrDash(double value) { return value == 0 ? "-" : Str(value); }
std::string Rounded(double value, double unit) { return Str(Round(value * unit) / unit); }

// Without a data window: the texts the lists hold, written from the model's copies of them.
std::vector<DMdl::ScheduleRow> ScheduleFromModel() {
  std::vector<DMdl::ScheduleRow> rows;
  const int n = std::clamp(DMdl::DosageNumber, 0, DMdl::kCapacity);
  for (int k = 1; k <= n; ++k) {
    const schedule& dose = DMdl::Sch(k);
    rows.push_back({.Number = Str(k),
                    .DateTime = dose.DateTime,
                    .Route = DMdl::RouteNameOfCode(dose.Root),
                    .Interval = Str(dose.IntTime),
                    .Dose = Str(dose.Dose),
                    .Rate = Str(dose.InfRt),
                    .Duration = Str(dose.InfSt)});
  }
  return rows;
}

// The samples, each beside the row printed for it: the list's rows as the open data window shows them, or rows
// written from the model's samples.
struct PrintedSamples {
  std::vector<DMdl::MeasuredRow> rows;
  std::vector<Measure> samples;
};

PrintedSamples SamplesFromDataWindow(const DataWindowFace& data) {
  PrintedSamples printed;
  printed.rows = data.MeasuredRows(DMdl::MsrDataNum);
  // Read as the list's copy into the model reads them.
  for (const DMdl::MeasuredRow& row : printed.rows) printed.samples.push_back(DMdl::SampleOf(row));
  return printed;
}

PrintedSamples SamplesFromModel() {
  PrintedSamples printed;
  const int m = std::clamp(DMdl::MsrDataNum, 0, DMdl::kCapacity);
  for (int k = 1; k <= m; ++k) {
    const Measure& sample = DMdl::MsrData(k);
    printed.rows.push_back({.Number = Str(k),
                            .DoseNum = Str(sample.DoseNum),
                            .Time = Str(sample.time),
                            .Conc = Str(sample.conc),
                            .Estimate = {},
                            .Difference = {}});
    printed.samples.push_back(sample);
  }
  return printed;
}

// The estimate kept for a sample like `sample` (its dose, time and concentration), as the list beside it shows it;
// empty when none is kept.
std::string EstimateOf(const Measure& sample, const std::vector<KeptEstimate>& kept) {
  for (const KeptEstimate& k : kept)
    if (k.sample.DoseNum == sample.DoseNum && k.sample.time == sample.time && k.sample.conc == sample.conc)
      return Format(k.estimate, "##.000");
  return {};
}

// ---------------------------------------------------------------- drawing

void Centred(Graphics& g, const std::string& text, int centre, int y) {
  g.DrawString(text, ToInteger(centre - g.StringWidth(text) / 2), y);
}

// A table whose rows run on over new pages with the headings repeated.
struct Table {
  std::vector<std::string> headings;
  std::vector<int> centres;          // the row number's, then those of the columns printed
  std::vector<int> columns;          // the list's columns printed, after the table's own row number
  int ruleLeft, ruleRight;           // the rules under the headings and the closing rule
  int pageRuleLeft, pageRuleRight;   // the rule where a full page ends

  void Headings(Graphics& g, int baseline) const {
    for (std::size_t c = 0; c < headings.size(); ++c) Centred(g, headings[c], centres[c], baseline);
  }

  // Draws the rows from baseline `first`; returns the last row's baseline, or `none` when there are no rows.
  template <class Row>
  int Rows(Graphics& g, const std::vector<Row>& rows, int first, int pageHeight, int none) const {
    using namespace ReportLayout;
    int R = first;
    int f = 0;
    int y = none;
    for (int i = 0; i < int(rows.size()); ++i) {
      y = R + kRowPitch * (i - f);
      if (y > pageHeight - kFootMargin) {
        g.DrawLine(pageRuleLeft, y, pageRuleRight, y);
        g.NextPage();
        Headings(g, kContinuedHeadingBaseline);
        g.DrawLine(ruleLeft, kContinuedHeadingBaseline + kHeadingRuleDrop, ruleRight,
                   kContinuedHeadingBaseline + kHeadingRuleDrop);
        R = kContinuedHeadingBaseline + kFirstRowDrop;
        f = i;
        y = R;
      }
      Centred(g, Str(i + 1), centres[0], y);
      const std::vector<std::string> cells = rows[std::size_t(i)].Cells();
      for (std::size_t c = 0; c < columns.size(); ++c)
        Centred(g, cells[std::size_t(columns[c])], centres[c + 1], y);
    }
    if (!rows.empty()) g.DrawLine(ruleLeft, y + kLastRuleDrop, ruleRight, y + kLastRuleDrop);
    return y;
  }
};

const Table kScheduleTable{{"No.", "投与日時", "投与経路", "投与間隔 (hr)", "投与量 (mg)", "注入速度 (mg/hr)",
                            "注入時間 (hr)"},
                           {ReportLayout::kScheduleCentres.begin(), ReportLayout::kScheduleCentres.end()},
                           {DMdl::ScheduleColumn::DateTime, DMdl::ScheduleColumn::Route, DMdl::ScheduleColumn::Interval,
                            DMdl::ScheduleColumn::Dose, DMdl::ScheduleColumn::Rate, DMdl::ScheduleColumn::Duration},
                           ReportLayout::kScheduleRuleLeft,
                           ReportLayout::kScheduleRuleRight,
                           ReportLayout::kMeasuredRuleLeft,
                           ReportLayout::kMeasuredRuleRight};

const Table kMeasuredTable{{"データ番号", "投与番号", "投与後時間 (hr)", "実測値", "推定値"},
                           {ReportLayout::kMeasuredCentres.begin(), ReportLayout::kMeasuredCentres.end()},
                           {DMdl::MeasuredColumn::DoseNum, DMdl::MeasuredColumn::Time, DMdl::MeasuredColumn::Conc,
                            DMdl::MeasuredColumn::Estimate},
                           ReportLayout::kMeasuredRuleLeft,
                           ReportLayout::kMeasuredRuleRight,
                           ReportLayout::kMeasuredRuleLeft,
                           ReportLayout::kMeasuredRuleRight};

// The ruled box of the parameters with its top at `top`.
void DrawParameterBox(Graphics& g, const std::vector<Report::BoxRow>& rows, int top) {
  using namespace ReportLayout;
  const int rowCount = int(rows.size());
  if (rowCount == 0) return;
  const int bottom = top + BoxHeight(rowCount);
  g.DrawRect(kBoxLeft, top, kBoxRight - kBoxLeft, BoxHeight(rowCount));
  for (int k = 1; k < rowCount; ++k) g.DrawLine(kBoxLeft, top + BoxHeight(k), kBoxRight, top + BoxHeight(k));
  for (int x : {kBoxMiddle, kBoxLeftValue, kBoxRightValue}) g.DrawLine(x, top, x, bottom);
  for (int r = 0; r < rowCount; ++r) {
    const Report::BoxRow& row = rows[std::size_t(r)];
    const int y = top + BoxHeight(r) + kBoxBaselineDrop;
    g.DrawString(row.LeftLabel, kBoxLeft + kBoxLabelInset, y);
    Centred(g, row.LeftValue, (kBoxLeftValue + kBoxMiddle) / 2, y);
    g.DrawString(row.RightLabel, kBoxMiddle + kBoxLabelInset, y);
    Centred(g, row.RightValue, (kBoxRightValue + kBoxRight) / 2, y);
  }
}

// A text after its label, on a line under a section's heading.
void AfterLabel(Graphics& g, const std::string& label, const std::string& text, int y) {
  using namespace ReportLayout;
  g.DrawString(label, kLineLeft, y);
  g.DrawString(text, ToInteger(kLineLeft + g.StringWidth(label)), y);
}
}  // namespace

std::vector<Report::BoxRow> ParameterBox(const DMdl::ParameterSet& set) {
  if (set.CompMdl == 0) {
    return {
        {"Body Weight (kg)", Str(set.one.BWght), "Vd (L/kg)", Format(set.one.VolD, "##.00")},
        {"Clearance (L/hr/kg)", Str(set.one.Clr), "Vd of Total Body(L) ", Format(set.one.Vd, "###.00")},
        {"ka (1/hr)", OrDash(set.one.Kab), "Bioavailability (F)", OrDash(set.one.BioA)},
        {"kel (1/hr)", Rounded(set.one.Kel, 10000), "Half-life : t1/2  (hr)", Rounded(set.one.Thalf, 100)},
    };
  }
  return {
      {"Body Weight (kg)", Str(set.two.BWght2), "K12 (1/hr)", Rounded(set.two.k12, 10000)},
      {"Clearance (L/hr/kg)", Str(set.two.Clr2), "K21 (1/hr) ", Rounded(set.two.k21, 10000)},
      {"ka (1/hr)", OrDash(set.two.Kab2), "α  (1/hr) ", Rounded(set.two.alp, 10000)},
      {"ke(k10)  (1/hr)", Rounded(set.two.k10, 10000), "β  (1/hr) ", Rounded(set.two.bt, 10000)},
      {"Vc (L/kg)", Format(set.two.VolD2, "##.00"), "Bioavailability (F)", OrDash(set.two.BioA2)},
  };
}

Report GatherReport(std::shared_ptr<Picture> graph, int graphWidth, int graphHeight,
                    const std::vector<KeptEstimate>& estimates) {
  Report report;
  report.Graph = std::move(graph);
  report.GraphWidth = graphWidth;
  report.GraphHeight = graphHeight;
  // The box, the curve and the estimates come from the one committed set.
  report.TwoCompartment = DMdl::Committed.CompMdl != 0;
  report.Parameters = ParameterBox(DMdl::Committed);
  report.MeasuredSection = DMdl::MsrDataNum != 0;
  // Until parameters are committed for the data printed, the model may hold another document's: none of them, and
  // no estimate made from them, is printed.
  const bool committed = DMdl::PKSetFlag;
  if (!committed) {
    for (Report::BoxRow& row : report.Parameters) row.LeftValue = row.RightValue = "-";
  }
  // The name committed with the values, not the page's name field: browsing the lists or typing a name names
  // nothing printed until the next commit.
  if (committed) report.SetName = DMdl::SetHeading();
  // Reaching for a closed data window would build a new one, whose opening clears the very model printed here.
  const DataWindowFace* dataWindow = DataWindowReach::Open();
  if (dataWindow) {
    report.ScheduleFile = dataWindow->ShownFileName();
    report.Schedule = dataWindow->ScheduleRows(DMdl::DosageNumber);
  } else {
    report.Schedule = ScheduleFromModel();
  }
  if (!report.MeasuredSection) return report;
  PrintedSamples printed = dataWindow ? SamplesFromDataWindow(*dataWindow) : SamplesFromModel();
  for (std::size_t i = 0; i < printed.rows.size(); ++i) {
    DMdl::MeasuredRow& row = printed.rows[i];
    row.Estimate = committed ? EstimateOf(printed.samples[i], estimates) : std::string();
    row.Difference.clear();
  }
  report.Measured = std::move(printed.rows);
  return report;
}

void DrawReport(Graphics& g, const Report& report, const ReportPage& page) {
  using namespace ReportLayout;
  // The graph is scaled by the printable width over the layout's, rounded down to a tenth, so that it fits across;
  // on paper too short for that, by the height below its top.
  const double across = Floor((double(page.Width) / kGraphLayoutWidth) * 10) / 10;
  const double down = Floor((double(page.Height - kGraphTop) / kGraphLayoutHeight) * 10) / 10;
  const double s = std::max(0.0, std::min(across, down));
  const int GW = ToInteger(s * kGraphLayoutWidth);
  const int GH = ToInteger(s * kGraphLayoutHeight);

  g.TextSize(kTitleSize);
  const std::string title = "Reports of Simulation by Dovix";
  g.DrawString(title, ToInteger(double(page.PageWidth) / 2 - g.StringWidth(title) / 2), kTitleBaseline);
  g.TextSize(kTextSize);
  g.DrawString("Simulation Curve of Drug Concentration", kHeadingLeft, kGraphHeadingBaseline);
  if (report.Plot && GW > 0 && GH > 0) {
    // The graph is laid out as on the layout's canvas and drawn in units this many times finer than the page's, so
    // that its lines and text keep the printer's resolution.
    constexpr int kFineness = 20;
    const std::unique_ptr<Graphics> area = g.Area(kGraphLeft, kGraphTop, GW, GH, kFineness);
    PlotInput input = *report.Plot;
    input.Unit = double(GW) * kFineness / kGraphLayoutWidth;
    DrawGraph(*area, input);
    for (PlotInput curve : report.Overlaid) {
      curve.Unit = input.Unit;
      DrawLaidOver(*area, curve);
    }
  } else if (report.Graph && GW > 0 && GH > 0 && report.GraphWidth > 0 && report.GraphHeight > 0) {
    g.DrawPicture(*report.Graph, kGraphLeft, kGraphTop, GW, GH, 0, 0, report.GraphWidth, report.GraphHeight);
  }

  // The parameter section, the schedule's headings and its first row stay together: when a tall graph on short
  // paper leaves no room for them below it, they begin the next page, so that nothing is drawn off the paper.
  const int boxRows = int(std::size(report.Parameters));
  Sections at = PlaceSections(kGraphTop + GH, boxRows);
  if (at.firstRow > page.Height - kFootMargin) {
    g.NextPage();
    at = PlaceSections(kContinuedHeadingBaseline, boxRows);
  }
  g.DrawString(" Pharmacokinetic Parameters", kHeadingLeft, at.parameterHeading);
  AfterLabel(g, "Parameter Set :  ", report.SetName, at.setLine);
  g.DrawString(report.TwoCompartment ? "Simulation Model  :  2-Compartment Model"
                                     : "Simulation Model  :  1-Compartment Model",
               kLineLeft, at.modelLine);
  DrawParameterBox(g, report.Parameters, at.boxTop);

  g.DrawString("Dosage Schedules for Simulation", kHeadingLeft, at.scheduleHeading);
  AfterLabel(g, "Schedule file :  ", report.ScheduleFile, at.fileLine);
  g.TextSize(kScheduleTextSize);
  const int Hd = at.scheduleHeadings;
  kScheduleTable.Headings(g, Hd);
  g.DrawLine(kScheduleRuleLeft, Hd + kHeadingRuleDrop, kScheduleRuleRight, Hd + kHeadingRuleDrop);
  // An empty table is closed by its headings' rule; what follows is placed from the headings.
  const int last = kScheduleTable.Rows(g, report.Schedule, at.firstRow, page.Height, Hd);
  g.TextSize(kTextSize);
  if (!report.MeasuredSection) return;

  int M = last + kMeasuredGap;
  if (M > page.Height - kMeasuredRoom) {
    g.NextPage();
    M = kContinuedHeadingBaseline;
  }
  g.DrawString("Measured conc'n Data and Estimated conc'n Data", kHeadingLeft, M);
  const int Mh = M + kLineStep;
  kMeasuredTable.Headings(g, Mh);
  g.DrawLine(kMeasuredRuleLeft, Mh + kHeadingRuleDrop, kMeasuredRuleRight, Mh + kHeadingRuleDrop);
  kMeasuredTable.Rows(g, report.Measured, Mh + kFirstRowDrop, page.Height, Mh);
}
