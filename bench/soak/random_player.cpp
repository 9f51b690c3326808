/*
 * Drives a running game with random gestures and mishaps, and can also steer it back to the menu.
 * `Act` draws one habit by weight and calls it; the gestures feed presses, moves and keys to the
 * shared `Input`, and time passes through `Run`, which also counts the frames and notes which
 * place is showing. `ReturnToMenu` plays with a purpose instead, step by step, until the start
 * button can be tapped. The choices come from `_random`, so adding, removing or reordering a draw
 * changes everything that a seed replays after it.
 */
#include "soak/random_player.h"

#include "data/values/data_long.h"
#include "data/values/data_resource.h"
#include "engine/canvas/controls/control.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "support/road/test_driver.h"

namespace vantor {

namespace {

constexpr int kMostStepsToMenu = 600;
// At most 3600 frames, so a battle that does not end cannot hold up the player for good.
constexpr int kMostFramesInARun = 60 * 60;
constexpr char kRoulette[] = "WindowLootBoxProcessingVantor";
constexpr std::string_view kWaysOut[] = {"Done", "Close", "Back", "Ok", "Collect", "Restart"};

// An operation listed twice is drawn twice as often: loading has 2 chances in 13, initialising 1.
constexpr const char* kStandInOperations[] = {
    "mediation.load",        "mediation.load",        "mediation.show",
    "mediation.show",        "mediation.initialize",  "inGameAds.fill",
    "attribution.send",      "consent.behaviour",     "identity.behaviour",
    "messaging.behaviour",   "permissions.behaviour", "productAnalytics.behaviour",
    "socialEvents.behaviour"};
constexpr const char* kBehaviours[] = {"normal", "normal", "normal", "normal", "fail", "silent"};

}  // namespace

void RandomPlayer::Act() {
  struct Habit {
    void (RandomPlayer::*action)();
    int weight;
  };
  static constexpr Habit kHabits[] = {{&RandomPlayer::TapControl, 30},
                                      {&RandomPlayer::DoubleTapControl, 10},
                                      {&RandomPlayer::TapTwoControls, 8},
                                      {&RandomPlayer::TapAnywhere, 4},
                                      {&RandomPlayer::Drag, 4},
                                      {&RandomPlayer::Hold, 4},
                                      {&RandomPlayer::DriveWell, 2},
                                      {&RandomPlayer::PressBack, 5},
                                      {&RandomPlayer::Wait, 12},
                                      {&RandomPlayer::Stall, 10},
                                      {&RandomPlayer::Resize, 2},
                                      {&RandomPlayer::LoseFocus, 3},
                                      {&RandomPlayer::UpsetStandIn, 4},
                                      {&RandomPlayer::ComeIntoMoney, 1},
                                      {&RandomPlayer::Draw, 1}};

  int total = 0;
  for (const Habit& habit : kHabits) total += habit.weight;
  // The upper bound is exclusive. The weights add up to 100, so the draw lies between 0 and 99 and
  // the loop below is sure to reach a habit.
  int draw = _random.Range(0, total);
  for (const Habit& habit : kHabits) {
    // A draw of 35 becomes 5 after the first habit and -5 after the second, so it picks
    // `DoubleTapControl`.
    draw -= habit.weight;
    if (draw < 0) return (this->*habit.action)();
  }
}

bool RandomPlayer::ReturnToMenu() {
  for (int step = 0; step < kMostStepsToMenu && !IsOnMenu(); ++step) TakeStepTowardsMenu();
  // Asked again, since the last step allowed may be the one that reached the menu.
  return IsOnMenu();
}

void RandomPlayer::TapControl() {
  Tap(AnyControl());
  Run(_random.Range(0, 15));
}

void RandomPlayer::DoubleTapControl() {
  const Vec2 position = AnyControl();
  Tap(position);
  // The position is not looked up again, so the second tap may hit whatever the first one opened.
  Run(_random.Range(0, 8));
  Tap(position);
}

// Either one straight after the other, or with two fingers at once.
void RandomPlayer::TapTwoControls() {
  const Vec2 first = AnyControl();
  const Vec2 second = AnyControl();
  if (OneIn(2)) {
    Tap(first);
    return Tap(second);
  }

  Input& input = Input::Current();
  // The pointer numbers 0 and 1 keep the fingers apart. The first one lifts while the second stays
  // down for up to 19 more frames.
  input.FeedPress(first, 0);
  input.FeedPress(second, 1);
  Run(1);
  input.FeedRelease(first, 0);
  Run(_random.Range(0, 20));
  input.FeedRelease(second, 1);
  Run(1);
}

void RandomPlayer::TapAnywhere() { Tap(AnyPoint()); }

void RandomPlayer::Drag() {
  const Vec2 from = OneIn(2) ? AnyControl() : AnyPoint();
  const Vec2 to = AnyPoint();
  const int frames = _random.Range(1, 15);

  Input::Current().FeedPress(from);
  // Counting from 1 makes the last move land exactly on `to`: with 4 frames the fractions are
  // 0.25, 0.5, 0.75 and 1.
  for (int i = 1; i <= frames; ++i) {
    Run(1);
    Input::Current().FeedMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }
  Input::Current().FeedRelease(to);
  Run(1);
}

// Now and then something else happens while the finger is down.
void RandomPlayer::Hold() {
  const Vec2 position = AnyPoint();
  Input::Current().FeedPress(position);
  Run(_random.Range(1, _game.CurrentPage() == Page::Battle ? 240 : 30));
  // `Act` may pick `Hold` again, so gestures can nest while this press is still down. With one
  // chance in three here and a weight of 4 in 100, deep nesting is rare.
  if (OneIn(3)) Act();
  Input::Current().FeedRelease(position);
  Run(1);
}

// Chance alone would seldom see a finish line.
void RandomPlayer::DriveWell() {
  if (_game.CurrentPage() != Page::Battle) return;

  AppInstaller& app = _game.App();
  TestDriver driver(app.Player(), app.Levels(), app.Data(), app.GameLoop(),
                    {.finger = Screen::Current().Size() / 2.0f});
  // The page is checked before each frame, because the battle may end during any of them.
  for (int i = 0; i < kMostFramesInARun && _game.CurrentPage() == Page::Battle; ++i) {
    driver.Steer();
    Run(1, 3 * EngineHarness::kFrame);
  }
  driver.LetGo();
}

void RandomPlayer::PressBack() {
  for (const bool isDown : {true, false}) {
    Input::Current().FeedKey(Key::Escape, isDown);
    Run(1);
  }
}

void RandomPlayer::Wait() { Run(_random.Range(1, 40)); }

void RandomPlayer::Stall() {
  // The length chosen holds for all 1 to 4 frames of the stall. A zero tests frames in which no
  // time passes.
  constexpr float kSeconds[] = {0, 0.1f, 0.3f, 0.3f, 1, 5, 60, 4000};
  Run(_random.Range(1, 5), AnyOf(kSeconds));
}

// A picture of a few pixels cannot be played, so it does not stay.
void RandomPlayer::Resize() {
  if (OneIn(3)) {
    // Sizes run from 0 to 3, zero included. Braces evaluate from left to right, so the width is
    // always drawn before the height.
    Screen::Current().SetWindowSize({_random.Range(0, 4), _random.Range(0, 4)});
    Draw();
  }
  Screen::Current().SetWindowSize({_random.Range(200, 1400), _random.Range(300, 1400)});
  Run(1);
}

void RandomPlayer::LoseFocus() {
  Platform& platform = Platform::Current();
  platform.SetFocus(false);
  Run(_random.Range(0, 10));
  if (OneIn(2)) {
    // Paused and resumed with no frame in between.
    platform.SetPaused(true);
    platform.SetPaused(false);
  }
  platform.SetFocus(true);
  Run(1);
}

void RandomPlayer::UpsetStandIn() {
  // These settings last until a later draw changes them. Connectivity comes up once in 8 calls,
  // and three times in four it is switched on.
  if (OneIn(8)) return Platform::Current().SetReachable(!OneIn(4));
  if (OneIn(8)) return SetStandIn("mediation.delay", OneIn(2) ? 0 : _random.NextDouble() * 3);

  const char* operation = AnyOf(kStandInOperations);
  SetStandIn(operation, AnyOf(kBehaviours));
}

// So that the garage has something to sell early on.
void RandomPlayer::ComeIntoMoney() {
  if (!_game.Data().LoadingComplete()) return;
  _game.Data().MoneyData()->Increment(_random.Range(1, 4000));
}

void RandomPlayer::Draw() {
  Engine::Current().SetDrawing(true);
  Run(1);
  Engine::Current().SetDrawing(false);
}

void RandomPlayer::TakeStepTowardsMenu() {
  constexpr float kSlowFrame = 0.1f;

  // An open ad rules this branch out even during a battle, so that the ad's own controls are
  // looked for below.
  if (_game.CurrentPage() == Page::Battle && !IsAdOpen()) {
    const Vec2 middle = Screen::Current().Size() / 2.0f;
    Input::Current().FeedPress(middle);
    Run(10, kSlowFrame);
    Input::Current().FeedRelease(middle);
    return Run(1);
  }

  const std::vector<Ref<Node>> controls = ReachableControls();
  // The first control in scene order that bears any of the names wins; the order of `kWaysOut`
  // does not matter.
  const auto wayOut = std::ranges::find_first_of(controls, kWaysOut, {},
                                                 [](const auto& node) { return node->Name(); });
  if (wayOut != controls.end()) {
    Tap(CenterOf(**wayOut));
  } else if (!controls.empty() && OneIn(3)) {
    Tap(CenterOf(*AnyOf(controls)));
  } else if (OneIn(3)) {
    PressBack();
  }
  // Time passes even when nothing was tapped. With controls but no way out, that is 4 steps in 9.
  Run(4, kSlowFrame);
}

bool RandomPlayer::IsOnMenu() const {
  return _game.CurrentPage() == Page::Base && _game.CanTap("WindowMainMenuVantor/Start");
}

void RandomPlayer::Tap(Vec2 position) {
  Input::Current().FeedPress(position);
  Run(1);
  Input::Current().FeedRelease(position);
  Run(1);
}

// The place is noted once, after all the frames, so a page that comes and goes within one call is
// not counted.
void RandomPlayer::Run(int frames, float frameSeconds) {
  _game.Engine().RunFrames(frames, frameSeconds);
  _frames += frames;

  // Neither of the first two changes the current page.
  if (IsAdOpen()) return NoteVisit("Ad");
  if (_game.IsShown(kRoulette)) return NoteVisit("Roulette");
  NoteVisit(EnumName(_game.CurrentPage()));
}

void RandomPlayer::NoteVisit(const std::string& place) {
  // Only a change of place counts: Base, Base, Ad, Base gives Base 2 and Ad 1.
  if (place != std::exchange(_place, place)) ++_visits[place];
}

std::vector<Ref<Node>> RandomPlayer::ReachableControls() const {
  std::vector<Ref<Node>> nodes;
  for (const Ref<Control>& control : Scene::Root().GetComponentsInChildren<Control>()) {
    if (control->CanAct() && IsReachable(control->GetNode())) nodes.push_back(&control->GetNode());
  }
  return nodes;
}

Vec2 RandomPlayer::AnyControl() {
  const auto controls = Scene::Root().GetComponentsInChildren<Control>();
  // Draws with replacement, so it can miss a reachable control. Without any controls the loop is
  // skipped, and `AnyOf` never sees an empty list.
  for (size_t attempt = 0; attempt < 2 * controls.size(); ++attempt) {
    const Node& node = AnyOf(controls)->GetNode();
    if (IsReachable(node)) return CenterOf(node);
  }
  return AnyPoint();
}

// The bars beside the picture included.
Vec2 RandomPlayer::AnyPoint() {
  return Screen::Current().Size() *
         Vec2{_random.Range(-0.05f, 1.05f), _random.Range(-0.05f, 1.05f)};
}

}  // namespace vantor
