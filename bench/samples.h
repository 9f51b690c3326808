#pragma once

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace vantor {

// The time that the calling thread has spent on a processor, leaving out its waits.
struct ThreadCpuClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<ThreadCpuClock>;
  static constexpr bool is_steady = true;

  static time_point now() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return time_point(std::chrono::seconds(spent.tv_sec) + duration(spent.tv_nsec));
  }
};

// The durations of many runs of one thing, in milliseconds.
class Samples {
 public:
  template <class Clock = std::chrono::steady_clock, class Work>
  void Time(Work&& work) {
    const auto start = Clock::now();
    work();
    const std::chrono::duration<double, std::milli> taken = Clock::now() - start;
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
