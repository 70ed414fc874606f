#pragma once
// The data window's page 2, the measured concentrations.

class MeasuredPage {
 public:
};
