#pragma once
// FixedArray: a module array with fixed slots First..Last. It never grows or shrinks, and an index
// outside its slots throws instead of reaching memory it does not own.
#include <array>
#include <stdexcept>
#include <string>

template <class T, int First, int Last>
class FixedArray {
 public:
  static constexpr int LowerBound = First;
  static constexpr int UpperBound = Last;

  T& operator()(int i) { return slots_[Offset(i)]; }
  const T& operator()(int i) const { return slots_[Offset(i)]; }
  static constexpr bool InBounds(int i) { return i >= First && i <= Last; }
  // A new value in every slot.
  void Renew() { slots_.fill(T{}); }

 private:
  static std::size_t Offset(int i) {
    if (!InBounds(i))
      throw std::out_of_range("array index " + std::to_string(i) + " outside " + std::to_string(First) + ".." +
                              std::to_string(Last));
    return std::size_t(i - First);
  }
  std::array<T, Last - First + 1> slots_{};
};
