#pragma once
// Scan: the numbers of the graph window's two scans. The concentration scan walks a cursor along the time axis in
// steps of tenths of an hour and reads the schedule's concentration out at the cursor's time; the parameter scan
// steps one pharmacokinetic parameter up or down and keeps the parameters that depend on it in step.
#include <string>
#include <string_view>

#include "model/ConcentrationInput.h"
#include "model/DMdl.h"
#include "model/ParameterFields.h"
#include "model/ScheduleConcentration.h"

namespace Scan {

// ---------------------------------------------------------------- the concentration scan

// The length of one step, in tenths of an hour, of a step menu's text ("0.5 hr" gives 5).
double StepTenths(std::string_view menuText);

// One step of the cursor from `value` (tenths of an hour), forward or backward. A step that would pass a bound
// stops on that bound and does not move (the cursor stays where it stands); one that lands on a bound moves.
struct Position {
  int value = 0;
  bool moved = false;
};
Position NextPosition(int value, double step, bool forward, int minimum, int maximum);

// The cursor's x in the canvas: the plot area's left edge plus the time from `minimum` at `pixelsPerHour`.
int CursorX(int value, int minimum, double pixelsPerHour);

// The pacing of the drag events while the button is held. Of every two drag events one waits and one may move;
// a waiting event sets when the next may move, WaitSeconds of the speed slider's value later, and the events
// that come before then do nothing. A slider at 0 waits for nothing: every other event moves.
double WaitSeconds(int sliderValue);
enum class DragTurn {
  Move,       // this event moves the cursor
  StartWait,  // this event waits: the next may move from now + WaitSeconds
  Hold,       // still waiting: nothing happens
};
// `moves` is true when the next event may move (the previous one moved nothing, or waited), `readyAt` when it
// may (seconds on the pacing clock).
DragTurn Turn(bool moves, double now, double readyAt);

// The read-out at `hours` on the schedule's time axis, of the input's schedule and model on the graph's grid: the dose
// of the grid's dose range whose interval holds the time (0 when none does: before the first dose or from the end of
// the last interval on), its route, the hours since it (the time itself for dose 0) and the concentration of doses
// 1..dose summed, in the grid's display unit (0 for dose 0). Reads no schedule row past the dose count + 1.
struct ReadOut {
  int dose = 0;
  int route = 0;
  double elapsed = 0;
  double conc = 0;
};
ReadOut ReadOutAt(const DMdl::ConcentrationInput& in, const ScheduleConcentration::CurveGrid& grid, double hours);

// The time on the schedule's axis of the cursor's 0: the time of the first dose of the grid's range, or 0 when the
// range is empty.
double OriginHours(const DMdl::ConcentrationInput& in, const ScheduleConcentration::CurveGrid& grid);

// The read-out's texts: the dose number, the route's name (empty for no route), the hours after the dose
// ("####.0") and the concentration ("###.#0", "---" when it cannot be computed).
struct ReadOutText {
  std::string dose;
  std::string route;
  std::string elapsed;
  std::string conc;
};
ReadOutText Texts(const ReadOut& readOut);

// ---------------------------------------------------------------- the parameter scan

// One arrow click on a value: up adds the step with no ceiling; down subtracts it but never goes below 0 (a result
// not above 0 is exactly 0).
double Stepped(double value, double step, bool up);

// The rows of the two pages are Scan::Row, each named by its parameter field (ParameterFields.h).

// The parameters that the scan reads and writes: the committed set, whose single-dose equations draw the curve.
using Parameters = DMdl::ParameterSet;

// The model value of a row: the committed value of the field whose row it is.
double& ValueOf(Parameters& p, Row row);

// What follows a row's new value. The volume (Vc) is the held parameter when `volumeHeld`, else kel (k10); only the
// clearance rows read it. Another row's field is rewritten when `rewrite` says which, with `pattern`.
struct Followed {
  bool rewrite = false;
  Row field = Row::CL;
  std::string_view pattern;
};
// After the row's value has been set in `p`: the clearance of a volume or rate change (CL = kel × V), or the rate
// or volume that a clearance change moves (kel = CL / V with V held, V = CL / kel with kel held), the total volume
// from the body weight, the half-life whenever kel changes, and α and β whenever k10, k12 or k21 changes. A zero
// divisor or a negative root gives a value that is not finite, which is kept (and shows as "---").
Followed Follow(Parameters& p, Row row, bool volumeHeld);

// α and β of k10, k12 and k21.
void AlphaBeta(Parameters& p);

}  // namespace Scan
