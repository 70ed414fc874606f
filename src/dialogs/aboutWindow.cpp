/*
 * Builds the about box and splash. Layout makes a fixed-size, non-resizable window with no close
 * button on a dark blue ground, and leaves it hidden. CreateControls places the logo canvas, a
 * one-shot timer and the text lines. Event_Open then replaces the design texts of the version,
 * build and platform lines with values from DMdl. The window closes itself when the timer fires or
 * on any click in it.
 */
#include "dialogs/aboutWindow.h"

#include "dialogs/Dovix2logo.h"
#include "model/DMdl.h"
#include "ui/controls/DesignRows.h"

namespace {
// The "\r" breaks the notice into two lines; StaticText5 is MultiLine so that both show.
const char* const kRights = "Copyright © Dovix developers\rAll rights reserved.";
// Each "\r" ends a line, and a two-space indent marks an item under its heading. The empty line
// between them separates the two groups.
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
  // The window is built hidden and appears only when a caller shows it.
  SetVisible(false);
}

void aboutWindow::CreateControls() {
  DesignRows rows{*this};
  DOVIX_ROW(rows, Canvas2, {0, 0, 268, 307}, {.Backdrop = Dovix2logo()});
  // A single run with a 10000 ms period fires once, 10 seconds after the controls are created. Its
  // Action handler, which Timer1_Action binds, closes the window.
  DOVIX_ROW(rows, Timer1, {}, {.Mode = Timer::RunMode::Single, .Period = 10000});
  DOVIX_BIND(Timer1, Action);
  DOVIX_ROW(rows, StaticText5, {281, 260, 180, 27},
            {.Text = kRights, .TextAlign = Align::Center, .TextColor = Color::FromRGB24(0xFFF842), .MultiLine = true,
             .TextSize = 10});
  DOVIX_ROW(rows, Ver, {281, 28, 174, 21},
            {.Text = "Version ******", .TextAlign = Align::Center, .TextColor = Color::FromRGB24(0xC1F4FF),
             .TextSize = 14, .Bold = true});
  DOVIX_ROW(rows, OS, {289, 85, 159, 20},
            {.Text = "for", .TextAlign = Align::Center, .TextColor = Color::FromRGB24(0xFFF736), .TextSize = 14});
  // Its lines are broken by hand; wrapping them in a wider substitute font would push the last ones out.
  DOVIX_ROW(rows, StaticText1, {300, 114, 136, 140},
            {.Text = kFeatures, .TextAlign = Align::Left, .TextColor = kWhite, .TextFont = "Times New Roman",
             .TextSize = 12});
  DOVIX_ROW(rows, BuildNum, {302, 55, 136, 20},
            {.Text = "Build Number", .TextAlign = Align::Center, .TextColor = kWhite, .TextSize = 12});
}

// This runs whenever the window opens, so the design texts of Ver, BuildNum and OS are never what
// the user sees.
void aboutWindow::Event_Open() {
  Ver->SetText("Dovix ver. " + DMdl::releaseNo + " " + DMdl::VerStage);
  BuildNum->SetText("Build " + DMdl::BuildNo);
  OS->SetText(" for " + DMdl::MacWinOS);
}

// A click anywhere in the window closes it; the press is not followed as a drag.
bool aboutWindow::Event_MouseDown(int, int) {
  Close();
  return false;
}

// This handles the timer's one firing; a window already closed by a click no longer needs it.
void aboutWindow::Timer1_Action() { Close(); }
