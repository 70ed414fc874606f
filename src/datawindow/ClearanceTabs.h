#pragma once
// The clearance-estimator tabs on the data window's page 3.

class ClearanceTabs {
 public:
};
