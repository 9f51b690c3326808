#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace vantor {

// The durations of many runs of one thing, in milliseconds.
class Samples {
 public:
  template <class Work>
  void Time(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> taken =
        std::chrono::steady_clock::now() - start;
    _milliseconds.push_back(taken.count());
  }

  double Percentile(double percent) {
    std::sort(_milliseconds.begin(), _milliseconds.end());
    return _milliseconds.at(
        static_cast<size_t>(static_cast<double>(_milliseconds.size()) * percent / 100));
  }
  double Median() { return Percentile(50); }

 private:
  std::vector<double> _milliseconds;
};

// One line for scripts/bench to read.
inline void Report(const char* name, double value) {
  std::printf("%s %g\n", name, value);
  std::fflush(stdout);
}

inline void ReportPeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  Report("peak_mb", static_cast<double>(usage.ru_maxrss) / 1024);
}

}  // namespace vantor
