#include "ui/controls/RowOrder.h"

#include <algorithm>
#include <numeric>

namespace {
// Merges the sorted runs [begin, middle) and [middle, end) of `from` into `to`.
void Merge(const std::vector<int>& from, std::vector<int>& to, int begin, int middle, int end,
           const std::function<bool(int, int)>& rightFirst) {
  int left = begin, right = middle, out = begin;
  while (left < middle && right < end) to[out++] = rightFirst(from[left], from[right]) ? from[right++] : from[left++];
  while (left < middle) to[out++] = from[left++];
  while (right < end) to[out++] = from[right++];
}
}  // namespace

std::vector<int> StableRowOrder(int count, const std::function<int(int, int)>& compare, bool descending) {
  std::vector<int> order(std::max(count, 0));
  std::iota(order.begin(), order.end(), 0);
  // The right-hand row goes first only when it strictly belongs before the left-hand one.
  const std::function<bool(int, int)> rightFirst = [&](int left, int right) {
    return descending ? compare(right, left) > 0 : compare(left, right) > 0;
  };
  std::vector<int> buffer(order.size());
  for (int width = 1; width < count; width *= 2) {
    for (int begin = 0; begin < count; begin += 2 * width) {
      const int middle = std::min(begin + width, count);
      const int end = std::min(begin + 2 * width, count);
      Merge(order, buffer, begin, middle, end, rightFirst);
    }
    order.swap(buffer);
  }
  return order;
}
