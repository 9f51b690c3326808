// Plays the real game on a set clock and reports what its frames and steps cost.

#include "data/levels/data_levels.h"
#include "engine/core/text.h"
#include "engine/platform/game_window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "road/level/levels_service.h"
#include "road/player/player_service.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "samples.h"
#include "support/app/game_harness.h"
#include "support/road/vehicle_rig.h"
#include "support/screenshot.h"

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

// The width in pixels of the car that a player starts with, as the picture shows it standing at the
// start of the first level: the columns near it that change when its body is hidden. Its shadow
// stays, so that only the car itself counts.
void MeasureCarWidth() {
  constexpr std::string_view kShadow = "shadow_quad_5m";
  constexpr int kAround = 80;
  constexpr int kChange = 24;
  GameHarness game(GameHarness::Start::Menu, kWithPictureAndSound);
  game.App().Levels().ForceToChangeLevel(0);
  game.Engine().RunSeconds(2);
  game.Windows().OnToBattle();
  game.Engine().RunSeconds(1);

  const Node& car = game.App().Player().Player()->View()->GetNode();
  std::vector<Ref<MeshRenderer>> body;
  for (const auto& renderer : car.GetComponentsInChildren<MeshRenderer>()) {
    if (renderer->GetNode().Name() != kShadow) body.push_back(renderer);
  }
  const Bitmap shown = TakeScreenshot();
  for (const auto& renderer : body) renderer->SetEnabled(false);
  const Bitmap hidden = TakeScreenshot();

  // The picture's rows run from its top.
  const Vec3 seen = Camera::Main()->WorldToViewport(car.Position());
  const glm::ivec2 middle(Truncate(seen.x * static_cast<float>(shown.size.x)),
                          Truncate((1 - seen.y) * static_cast<float>(shown.size.y)));
  int left = shown.size.x;
  int right = -1;
  for (int y = std::max(0, middle.y - kAround); y < std::min(shown.size.y, middle.y + kAround);
       ++y) {
    for (int x = std::max(0, middle.x - kAround); x < std::min(shown.size.x, middle.x + kAround);
         ++x) {
      const Pixel a = shown.At(x, y);
      const Pixel b = hidden.At(x, y);
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= kChange) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  Report("car_width_px", std::max(0, right - left + 1));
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

    Samples steps;
    for (int i = 0; i < 600; ++i) steps.Time([this] { _harness.RunFrames(1, Time::kFixedStep); });
    Report("median_ms", steps.Median());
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
  } else if (what == "car") {
    MeasureCarWidth();
  } else if (what == "frames") {
    MeasureFrames(number);
  } else if (what == "steps") {
    MeasureSteps(number);
  } else if (what == "traffic") {
    Traffic().Measure(number);
  } else {
    std::fputs("usage: bench_game survey | car | frames LEVEL | steps LEVEL | traffic CARS\n",
               stderr);
    return 2;
  }
  return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
}
