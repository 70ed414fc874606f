#pragma once
// The data window's page 1, the dosing schedule.

class SchedulePage {
 public:
};
