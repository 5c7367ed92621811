// Timing of the benchmarks: the best throughput of a task over several runs.
#pragma once

#include <chrono>
#include <cstddef>

// Megabytes (10^6 bytes) per second of the fastest of `runs` runs of task(), each over `bytes` bytes.
template <typename Task>
double BestMegabytesPerSecond(size_t bytes, int runs, Task task) {
  double best = 0.0;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    task();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    if (seconds.count() > 0.0 && bytes / seconds.count() / 1e6 > best) best = bytes / seconds.count() / 1e6;
  }
  return best;
}
