#include "graph/Graph.h"
