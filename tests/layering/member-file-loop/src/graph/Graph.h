#pragma once
// A window whose members are also defined in a file without a header of its own, which includes a helper that
// includes the window back.
class Graph {
 public:
  void Print();
};
