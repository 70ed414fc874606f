#pragma once
// The clocks the benchmarks time by.
#include <ctime>

// The main thread's CPU time: what an action or a step takes from the window, whatever else the machine runs.
inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The monotonic clock, which costs far less to read: within one action the thread runs throughout, so shares taken
// on it are those of the CPU time.
inline double MonotonicSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
