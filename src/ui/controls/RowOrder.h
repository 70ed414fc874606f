#pragma once
// RowOrder: the new order of a list's rows for a sort, by a stable merge sort over row numbers. The rows themselves
// stay as they are while it runs, so `compare` may read them by their row numbers. compare(a, b) > 0 means that row
// a sorts after row b; only that answer moves a row, so a comparison that answers -1 for equal rows (or answers
// inconsistently) still gives every row once and keeps rows it calls equal in their order.
#include <functional>
#include <vector>

// order[k] is the row that goes to position k.
std::vector<int> StableRowOrder(int count, const std::function<int(int, int)>& compare, bool descending);
