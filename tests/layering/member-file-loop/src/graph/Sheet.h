/*
 * Declares Sheet, holding a Graph pointer, and includes Graph.h, closing the include loop.
 */
#pragma once
#include "graph/Graph.h"

struct Sheet {
  Graph* graph = nullptr;
};
