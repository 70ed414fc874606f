#pragma once
// What a document holds at most, and the messages that refuse more: one place for the file reader and the pages.
#include <string>

namespace DMdl {
// The schedule and the measured list hold at most this many rows each; the schedule's end point takes the slot
// after its last dose.
inline constexpr int kCapacity = 255;

// Every dose time and the end of the simulation lie within this many hours of the schedule's origin, either way.
// The curve's grid counts whole tenths of an hour in an int, and the axis, the scan and the peak step a day or more
// past the end, so the limit keeps well inside its range; a schedule past it would be evaluated at wrapped times.
inline constexpr double kMaxScheduleHours = 200'000'000;

// A dose past the schedule's capacity, typed or read.
std::string ScheduleFullMessage();
// A sample past the measured list's capacity, typed or read.
std::string MeasuredFullMessage();
// A typed dose that would take the schedule past kMaxScheduleHours.
std::string ScheduleTooLongMessage();
// A file whose schedule runs past kMaxScheduleHours.
std::string ScheduleTooLongToOpenMessage();
}  // namespace DMdl
