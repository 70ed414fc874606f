#pragma once
// The rows of the data window's two lists as values: a dose of the schedule list and a sample of the measured list.
// Each cell is the text the list shows, kept as typed or read; the columns are those of ListColumns.h. The pages
// build and read their lists through them, the schedule file stores them, the model's copy and the report read them.
#include <array>
#include <string>
#include <vector>

#include "model/ListColumns.h"

namespace DMdl {

// One dose.
struct ScheduleRow {
  static constexpr int kColumns = ScheduleColumn::Count;

  std::string Number;
  std::string DateTime;
  std::string Route;
  std::string Interval;
  std::string Dose;
  std::string Rate;
  std::string Duration;

  // The cells in column order, kColumns of them.
  std::vector<std::string> Cells() const;
  // The row of `cells` in column order: a cell missing at the end is empty, a cell past the columns is dropped.
  static ScheduleRow FromCells(const std::vector<std::string>& cells);

  friend bool operator==(const ScheduleRow&, const ScheduleRow&) = default;
};

// One sample. The columns up to Conc are the user's and a file stores them; the estimate and the difference are
// the graph's.
struct MeasuredRow {
  static constexpr int kColumns = MeasuredColumn::Count;

  std::string Number;
  std::string DoseNum;
  std::string Time;
  std::string Conc;
  std::string Estimate;
  std::string Difference;

  // The cells in column order, kColumns of them.
  std::vector<std::string> Cells() const;
  // The row of `cells` in column order: a cell missing at the end is empty, a cell past the columns is dropped.
  static MeasuredRow FromCells(const std::vector<std::string>& cells);

  friend bool operator==(const MeasuredRow&, const MeasuredRow&) = default;
};

// The member that holds each column's cell, in column order.
inline constexpr std::array<std::string ScheduleRow::*, ScheduleRow::kColumns> kScheduleMembers = {
    &ScheduleRow::Number, &ScheduleRow::DateTime, &ScheduleRow::Route,   &ScheduleRow::Interval,
    &ScheduleRow::Dose,   &ScheduleRow::Rate,     &ScheduleRow::Duration};
inline constexpr std::array<std::string MeasuredRow::*, MeasuredRow::kColumns> kMeasuredMembers = {
    &MeasuredRow::Number, &MeasuredRow::DoseNum,  &MeasuredRow::Time,
    &MeasuredRow::Conc,   &MeasuredRow::Estimate, &MeasuredRow::Difference};

}  // namespace DMdl
