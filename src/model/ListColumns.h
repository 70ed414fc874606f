#pragma once
// The columns of the data window's two lists, as the lists show them, the schedule file stores them and the model
// copies read them. A row's cells are texts, kept as typed; ScheduleRows.h holds a row as one value.

namespace DMdl {
// The schedule list: one dose a row.
struct ScheduleColumn {
  enum : int {
    Number,    // 1, 2, ...
    DateTime,  // the dose's date and time, or the no-date mark
    Route,     // the route's name (Route.h)
    Interval,  // hours since the dose before
    Dose,      // mg, or the starting concentration; the unused mark for an infusion
    Rate,      // an infusion's mg/hr
    Duration,  // an infusion's hours
    Count
  };
};

// The measured list: one sample a row. The columns up to Conc are the user's and are stored; the estimate and the
// difference are the graph's.
struct MeasuredColumn {
  enum : int {
    Number,
    DoseNum,     // the dose the sample follows, 1-based
    Time,        // hours after that dose
    Conc,        // the measured concentration
    Estimate,    // the curve's value there
    Difference,  // the measured value less the estimate
    Count,
    Stored = Estimate  // the columns a file holds
  };
};
}  // namespace DMdl
