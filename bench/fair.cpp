// Drives every level from the start with the starter car, as a person sees it, and reports how
// many are won within three attempts and how many attempts the hardest took.

#include <fmt/format.h>

#include "data/levels/data_levels.h"
#include "engine/core/text.h"
#include "samples.h"
#include "support/road/fair_driver.h"
#include "support/road/road_harness.h"

namespace vantor {
namespace {

constexpr int kAttempts = 3;
// Beyond that, only to say how far off the hardest level is.
constexpr int kMostAttempts = 5;

// Every level, or only the one of that number.
void DriveEveryLevel(int only) {
  EngineHarness engine;
  RoadHarness road(engine);
  FairDriver driver(road, engine);

  const auto levels = static_cast<int>(std::ssize(road.Data().Levels()->Items()));
  int won = 0;
  int mostAttempts = 0;
  for (int number = 1; number <= levels; ++number) {
    if (only != 0 && number != only) continue;
    road.LoadLevel(number);
    const int attempts = driver.AttemptsToWin(road, engine, kMostAttempts);
    fmt::print(stderr, "level {}: {}\n", number,
               attempts > kMostAttempts ? "lost" : fmt::format("won at attempt {}", attempts));
    if (attempts <= kAttempts) ++won;
    mostAttempts = std::max(mostAttempts, attempts);
  }
  Report("fair_levels", won);
  Report("fair_attempts_most", mostAttempts);
}

}  // namespace
}  // namespace vantor

int main(int argumentCount, char** arguments) {
  using namespace vantor;
  const std::optional<int64_t> level =
      argumentCount > 1 ? ParseInteger(arguments[1]) : std::optional<int64_t>(0);
  if (!level) {
    std::fputs("usage: bench_fair [LEVEL]\n", stderr);
    return 2;
  }
  DriveEveryLevel(static_cast<int>(*level));
  return 0;
}
