// Drives every level from the start with the starter car, as a person sees it, on one set of seeds.
// For each level it reports how many of three attempts were won and which attempt won first, and
// over all how many levels are won within three attempts and how many attempts the hardest took,
// and how many trains came over a road meanwhile, and of those how many with the arm not down.

#include <fmt/format.h>

#include "data/levels/data_levels.h"
#include "engine/core/text.h"
#include "samples.h"
#include "support/road/barrier_watch.h"
#include "support/road/fair_driver.h"
#include "support/road/road_harness.h"

namespace vantor {
namespace {

constexpr int kAttempts = 3;
// Beyond that, only to say how far off a level is that none of the three won.
constexpr int kMostAttempts = 5;

// Every level, or only the one of that number.
void DriveEveryLevel(int seeds, int only) {
  EngineHarness engine;
  RoadHarness road(engine);
  FairDriver driver(road, engine);
  const BarrierWatch barriers(road.Services().update, road.Levels());

  const auto levels = static_cast<int>(std::ssize(road.Data().Levels()->Items()));
  int levelsWon = 0;
  int mostAttempts = 0;
  for (int number = 1; number <= levels; ++number) {
    if (only != 0 && number != only) continue;
    road.LoadLevel(number);
    int won = 0;
    int first = kMostAttempts + 1;
    for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
      if (attempt > kAttempts && won > 0) break;
      if (!driver.WinsAttempt(road, engine, attempt, seeds)) continue;
      if (attempt <= kAttempts) ++won;
      first = std::min(first, attempt);
      if (attempt > kAttempts) break;
    }
    fmt::print(stderr, "seeds {} level {}: won {} of {}, first at attempt {}\n", seeds, number, won,
               kAttempts, first);
    Report(fmt::format("level_{}_won", number).c_str(), won);
    Report(fmt::format("level_{}_first", number).c_str(), first);
    if (first <= kAttempts) ++levelsWon;
    mostAttempts = std::max(mostAttempts, first);
  }
  Report("fair_levels", levelsWon);
  Report("fair_attempts_most", mostAttempts);
  Report("barrier_trains", barriers.Trains());
  Report("open_barrier_trains", barriers.PastOpenArm());
}

}  // namespace
}  // namespace vantor

int main(int argumentCount, char** arguments) {
  using namespace vantor;
  const std::optional<int64_t> seeds =
      argumentCount > 1 ? ParseInteger(arguments[1]) : std::optional<int64_t>();
  const std::optional<int64_t> level =
      argumentCount > 2 ? ParseInteger(arguments[2]) : std::optional<int64_t>(0);
  if (!seeds || !level || argumentCount > 3) {
    std::fputs("usage: bench_fair SEEDS [LEVEL]\n", stderr);
    return 2;
  }
  DriveEveryLevel(static_cast<int>(*seeds), static_cast<int>(*level));
  return 0;
}
