#pragma once
// The lines in which two descriptions differ, line by line: each as the first has it, then as the second has it,
// under the names given, so that a failure shows only what differs.
#include <sstream>
#include <string>

inline std::string LineDifferences(const std::string& first, const std::string& second, const std::string& firstName,
                                   const std::string& secondName) {
  std::istringstream a(first), b(second);
  std::string lineA, lineB, out;
  while (true) {
    const bool moreA = bool(std::getline(a, lineA)), moreB = bool(std::getline(b, lineB));
    if (!moreA && !moreB) return out;
    if (!moreA) lineA = "(none)";
    if (!moreB) lineB = "(none)";
    if (lineA != lineB) out += firstName + ": " + lineA + "\n" + secondName + ": " + lineB + "\n";
  }
}
