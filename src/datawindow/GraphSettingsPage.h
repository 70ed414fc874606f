#pragma once
// The data window's page 4, the graph settings.

class GraphSettingsPage {
 public:
};
