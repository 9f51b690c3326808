#pragma once

// The machine's clocks, in seconds. The game reads them through Time, which a test can set.
namespace vantor::SystemClock {

// From an arbitrary start; never runs backwards.
double Steady();
double Unix();
// How far local time is ahead of universal time.
double UtcOffset();

void Sleep(double seconds);

}  // namespace vantor::SystemClock
