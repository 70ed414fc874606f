/*
 * The about box. It shows the logo on the left, with the version, build and platform lines filled
 * from DMdl when it opens. A click anywhere, or a single ten-second timer, closes it.
 */
#include "shell/aboutWindow.h"

#include "model/DMdl.h"
#include "shell/Dovix2logo.h"
#include "ui/Canvas.h"
#include "ui/StaticText.h"
#include "ui/Timer.h"

namespace {
// Lines in these texts are broken with \r.
const char* const kRights = "Copyright © Dovix developers\rAll rights reserved.";
const char* const kFeatures =
    "Pharmacokinetic model\r"
    "  One-compartment model\r"
    "  Two-compartment model\r"
    "\r"
    "Route of administration\r"
    "  Oral administration\r"
    "  Intravenous injection\r"
    "  Continuous infusion\r"
    "  and above route mixed";
constexpr Color kWhite = Color::FromRGB24(0xFFFFFF);
}  // namespace

void aboutWindow::Layout() {
  SetFrame(FrameType::ShadowedBox);
  SetTitle("Dovixについて...");
  SetPlacement(PlacementType::MainScreen);
  SetWidth(469);
  SetHeight(307);
  SetHasBackColor(true);
  SetBackColor(Color::FromRGB24(0x0A0F5B));
  SetCloseButton(false);
  SetResizeable(false);
  SetVisible(false);
}

void aboutWindow::CreateControls() {
  Canvas2 = &Create<Canvas>("Canvas2", {0, 0, 268, 307});
  Canvas2->SetBackdrop(Dovix2logo());
  Timer1 = &Create<Timer>("Timer1", {});
  Bind(Timer1->Action, this, &aboutWindow::Timer1_Action);
  // The timer has a 10000 ms period in single mode, so it fires once.
  Timer1->SetPeriod(10000);
  Timer1->SetMode(Timer::RunMode::Single);
  StaticText5 = &Label("StaticText5", {281, 260, 180, 27}, 10, Align::Center, Color::FromRGB24(0xFFF842));
  StaticText5->SetMultiLine(true);
  StaticText5->SetText(kRights);
  Ver = &Label("Ver", {281, 28, 174, 21}, 14, Align::Center, Color::FromRGB24(0xC1F4FF));
  // Event_Open replaces this with the release number and stage.
  Ver->SetText("Version ******");
  Ver->SetBold(true);
  OS = &Label("OS", {289, 85, 159, 20}, 14, Align::Center, Color::FromRGB24(0xFFF736));
  OS->SetText("for");
  StaticText1 = &Label("StaticText1", {300, 114, 136, 140}, 12, Align::Left, kWhite);
  StaticText1->SetTextFont("Times New Roman");
  // Its lines are broken by hand; wrapping them in a wider substitute font would push the last ones out.
  StaticText1->SetText(kFeatures);
  BuildNum = &Label("BuildNum", {302, 55, 136, 20}, 12, Align::Center, kWhite);
  BuildNum->SetText("Build Number");
}

// Creates a StaticText with the given size, alignment and colour, and returns it so the caller can
// set its text.
StaticText& aboutWindow::Label(const char* name, Place where, int size, Align align, Color color) {
  StaticText& label = Create<StaticText>(name, where);
  label.SetTextSize(size);
  label.SetTextAlign(align);
  label.SetTextColor(color);
  return label;
}

void aboutWindow::Event_Open() {
  // For example, the parts join as "Dovix ver. " followed by releaseNo, a space and VerStage.
  Ver->SetText("Dovix ver. " + DMdl::releaseNo + " " + DMdl::VerStage);
  BuildNum->SetText("Build " + DMdl::BuildNo);
  OS->SetText(" for " + DMdl::MacWinOS);
}

// A click anywhere in the window closes it; the press is not followed as a drag.
bool aboutWindow::Event_MouseDown(int, int) {
  Close();
  return false;
}

// The timer's one run closes the window, just as a click does.
void aboutWindow::Timer1_Action() { Close(); }
