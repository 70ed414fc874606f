#pragma once
// A small schedule data file with both sections: a bolus, an infusion and one measured sample.
namespace ScheduleExample {
inline const char* const kText =
    "v2.0\n"
    "1,- - - - - - - ,急速静注,0,500,---,---\n"
    "2,- - - - - - - ,点滴静注,12,---,250,2\n"
    "MeasuredData\n"
    "1,2,1.5,20.5\n";
}  // namespace ScheduleExample
