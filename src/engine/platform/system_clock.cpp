/*
 * Reads the system's clocks as fractional seconds and puts the calling thread to sleep.
 */
#include "engine/platform/system_clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace vantor {

using Seconds = std::chrono::duration<double>;

double SystemClock::Steady() {
  return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemClock::Unix() {
  return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Includes any daylight saving in force now. Two hours ahead gives 7200, and a failed conversion
// gives 0.
double SystemClock::UtcOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  return localtime_r(&now, &local) ? static_cast<double>(local.tm_gmtoff) : 0;
}

void SystemClock::Sleep(double seconds) { std::this_thread::sleep_for(Seconds(seconds)); }

}  // namespace vantor
