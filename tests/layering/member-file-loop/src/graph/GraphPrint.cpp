/*
 * Defines Graph's Print apart from Graph.cpp, including Sheet.h, which includes Graph.h back.
 */
#include "graph/Graph.h"
#include "graph/Sheet.h"

void Graph::Print() {}
