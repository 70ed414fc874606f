#include "datawindow/DataWindow.h"

#include "model/DMdl.h"
#include "shell/DovixMain.h"
#include "ui/Numbers.h"

void DataWindow::Layout() {
  SetTitle("Dovix2 Data Setting");
  SetFrame(0);
  SetWidth(771);
  SetHeight(556);
  SetResizeable(false);
}

void DataWindow::CreateControls() {
  PointToPoint = &Create<CheckBox>("PointToPoint", {450, 125, 164, 20});
  PointToPoint->SetCaption("投与回を指定して計算する");
  DosageFrom = &Create<EditField>("DosageFrom", {487, 158, 40, 20});
  DosageTo = &Create<EditField>("DosageTo", {560, 158, 40, 20});
  Xaxis = &Create<StaticText>("Xaxis", {549, 193, 30, 18});
  Xaxis->SetTextAlign(1);
  Xaxis->SetTextColor(Color::FromRGB24(0x040093));
}

void DataWindow::Event_Open() {
  // Placed below the main window when there is one; reaching for the main window must not build one.
  if (DovixMain* main = DovixMain::Existing()) {
    SetLeft(main->Left());
    SetTop(main->Top() + main->Height() + 40);
  }
  SetTitle("Simulation Data Setting");
  DosageFrom->SetText("1");
  DosageTo->SetText(Str(DMdl::DosageNumber));
  XmaxCalc(1, DMdl::DosageNumber);
}

void DataWindow::XmaxCalc(double first, double last) {
  if (DMdl::OverWriteFlag) return;
  const int from = ToInteger(first);
  const int to = ToInteger(last) + 1;
  // A range typed by the user may reach outside the schedule; it then shows no length.
  if (from < 0 || !DMdl::Sch.InBounds(to)) return;
  const double hours = DMdl::Sch(to).DosePnt - DMdl::Sch(from).DosePnt;
  int days = ToInteger(hours) / 24;
  if (PointToPoint->Value()) days += 1;
  Xaxis->SetText(Str(days));
}
