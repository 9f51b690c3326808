// Plays the real game on a set clock and reports what its frames and steps cost.

#include "data/levels/data_levels.h"
#include "engine/core/text.h"
#include "engine/platform/game_window.h"
#include "engine/render/render_system.h"
#include "road/level/levels_service.h"
#include "samples.h"
#include "support/app/game_harness.h"
#include "support/road/vehicle_rig.h"

namespace vantor {
namespace {

constexpr HarnessOptions kWithPictureAndSound = {.video = VideoMode::Offscreen,
                                                 .sound = SoundMode::Device};
constexpr int kMostFramesInALevel = 60 * 90;

// Holds the finger down from start to finish, and drives on after each crash, so that every effect
// comes up. `frame` runs each frame of the way.
void PlayLevel(GameHarness& game, int level, const std::function<void()>& frame) {
  game.App().Levels().ForceToChangeLevel(level);
  game.Engine().RunSeconds(2);
  game.Windows().OnToBattle();
  game.Engine().Press({270, 480});

  int framesSinceCrash = 0;
  for (int i = 0; i < kMostFramesInALevel && game.CurrentPage() != Page::Result; ++i) {
    frame();
    if (game.CurrentPage() != Page::Fail || ++framesSinceCrash < 60) continue;
    framesSinceCrash = 0;
    game.Windows().OnPayRevive();
    game.Engine().Release();
    game.Engine().Press({270, 480});
  }
  game.Engine().Release();
}

// Finds the level with the most to draw, and the most that any frame draws.
void Survey() {
  GameHarness game(GameHarness::Start::Menu, kWithPictureAndSound);
  Engine::Current().SetDrawing(true);

  DrawCounts most;
  int busiest = 0;
  for (int level = 0; level < std::ssize(game.Data().Levels()->Items()); ++level) {
    PlayLevel(game, level, [&] {
      game.Engine().RunFrames(1, 4 * EngineHarness::kFrame);
      const DrawCounts& counts = RenderSystem::Current().Counts();
      if (counts.triangles > most.triangles) busiest = level;
      most.triangles = std::max(most.triangles, counts.triangles);
      most.drawCalls = std::max(most.drawCalls, counts.drawCalls);
    });
  }
  Report("busiest", busiest);
  Report("draw_calls", most.drawCalls);
  Report("triangles", most.triangles);
  ReportPeakMemory();
}

void MeasureFrames(int level) {
  GameHarness game(GameHarness::Start::Menu, kWithPictureAndSound);
  Engine::Current().SetDrawing(true);

  // The main thread's own time leaves out its waits for the renderer's threads.
  Samples frames;
  Samples mainThread;
  PlayLevel(game, level, [&] {
    frames.Time([&] {
      mainThread.Time<ThreadCpuClock>([&] {
        game.Engine().RunFrames();
        GameWindow::Current().Finish();
      });
    });
  });
  Report("median_ms", frames.Median());
  Report("p99_ms", frames.Percentile(99));
  Report("cpu_ms", mainThread.Median());
}

// A whole frame of exactly one step, without drawing, while the car drives.
void MeasureSteps(int level) {
  GameHarness game;
  Samples steps;
  const auto step = [&] { game.Engine().RunFrames(1, Time::kFixedStep); };
  PlayLevel(game, level, [&] { game.CurrentPage() == Page::Battle ? steps.Time(step) : step(); });
  Report("median_ms", steps.Median());
}

// Road cars in lanes of their own, on flat ground.
class Traffic : public VehicleRig {
 public:
  void Measure(int cars) {
    for (int i = 0; i < cars; ++i) {
      const Vec3 start(static_cast<float>(i % 40) * 6 - 120, 0,
                       static_cast<float>(i / 40) * 12 - 120);
      SendCar(Line(start, start + kForward * 150.0f), 10);
    }
    _harness.RunSeconds(1);

    // The thread's own time as well, which a loaded machine moves far less than the clock.
    Samples steps;
    Samples ownTime;
    for (int i = 0; i < 600; ++i) {
      steps.Time([&] {
        ownTime.Time<ThreadCpuClock>([this] { _harness.RunFrames(1, Time::kFixedStep); });
      });
    }
    Report("median_ms", steps.Median());
    Report("cpu_ms", ownTime.Median());
  }

 private:
  void TestBody() override {}
};

}  // namespace
}  // namespace vantor

int main(int argumentCount, char** arguments) {
  using namespace vantor;
  const std::string_view what = argumentCount > 1 ? arguments[1] : "";
  const int number =
      argumentCount > 2 ? static_cast<int>(ParseInteger(arguments[2]).value_or(0)) : 0;

  if (what == "survey") {
    Survey();
  } else if (what == "frames") {
    MeasureFrames(number);
  } else if (what == "steps") {
    MeasureSteps(number);
  } else if (what == "traffic") {
    Traffic().Measure(number);
  } else {
    std::fputs("usage: bench_game survey | frames LEVEL | steps LEVEL | traffic CARS\n", stderr);
    return 2;
  }
  return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
}
