// Drives every level from the start with the starter car, as a person sees it, on one set of seeds.
// For each level it reports how many of three attempts were won and which attempt won first, and
// over all how many levels are won within three attempts and how many attempts the hardest took,
// and how many trains came over a road meanwhile, and of those how many with the arm not down.
// Each level is driven in a game of its own, begun afresh, so that it meets the same state whether
// it is driven alone or with the others.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/levels/data_levels.h"
#include "engine/core/text.h"
#include "foundations/update_service.h"
#include "samples.h"
#include "support/app/fair_driver.h"
#include "support/app/game_harness.h"
#include "support/road/barrier_watch.h"

namespace vantor {
namespace {

constexpr int kAttempts = 3;
// Beyond that, only to say how far off a level is that none of the three won.
constexpr int kMostAttempts = 5;

struct Attempts {
  int won = 0;
  int first = kMostAttempts + 1;
};

Attempts DriveLevel(FairDriver& driver, int seeds) {
  Attempts attempts;
  for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
    if (attempt > kAttempts && attempts.won > 0) break;
    if (!driver.WinsAttempt(attempt, seeds)) continue;
    if (attempt <= kAttempts) ++attempts.won;
    attempts.first = std::min(attempts.first, attempt);
    if (attempt > kAttempts) break;
  }
  return attempts;
}

// Every level, or only the one of that number.
void DriveEveryLevel(int seeds, int only) {
  int levelsWon = 0;
  int mostAttempts = 0;
  int trains = 0;
  int pastOpenArm = 0;
  int levels = only;
  for (int number = std::max(only, 1); number <= levels || levels == 0; ++number) {
    GameHarness game(GameHarness::Start::Menu, {.video = VideoMode::Offscreen});
    if (only == 0) levels = static_cast<int>(std::ssize(game.Data().Levels()->Items()));
    FairDriver driver(game);
    const BarrierWatch barriers(*Scene::Root().GetComponentInChildren<UpdateService>(),
                                game.App().Levels());
    driver.EnterLevel(number);
    const Attempts attempts = DriveLevel(driver, seeds);
    trains += barriers.Trains();
    pastOpenArm += barriers.PastOpenArm();
    fmt::print(stderr, "seeds {} level {}: won {} of {}, first at attempt {}\n", seeds, number,
               attempts.won, kAttempts, attempts.first);
    Report(fmt::format("level_{}_won", number).c_str(), attempts.won);
    Report(fmt::format("level_{}_first", number).c_str(), attempts.first);
    if (attempts.first <= kAttempts) ++levelsWon;
    mostAttempts = std::max(mostAttempts, attempts.first);
  }
  Report("fair_levels", levelsWon);
  Report("fair_attempts_most", mostAttempts);
  Report("barrier_trains", trains);
  Report("open_barrier_trains", pastOpenArm);
}

}  // namespace
}  // namespace vantor

int main(int argumentCount, char** arguments) {
  using namespace vantor;
  const std::optional<int64_t> seeds =
      argumentCount > 1 ? ParseInteger(arguments[1]) : std::optional<int64_t>();
  const std::optional<int64_t> level =
      argumentCount > 2 ? ParseInteger(arguments[2]) : std::optional<int64_t>(0);
  if (!seeds || !level || *level < 0 || argumentCount > 3) {
    std::fputs("usage: bench_fair SEEDS [LEVEL]\n", stderr);
    return 2;
  }
  DriveEveryLevel(static_cast<int>(*seeds), static_cast<int>(*level));
  return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
}
