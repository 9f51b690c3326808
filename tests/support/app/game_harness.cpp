/*
 * Runs the whole game for a test: starts it, finds and taps what is on the screen, and shuts it
 * down. The engine harness outlives the app, which Launch builds and Quit destroys, so Relaunch
 * can put a new app on the same harness. Waiting goes through WaitUntil, which runs the engine
 * until a condition holds and throws when time is up. Whatever reaches into the app needs Launch
 * to have come first.
 */
#include "support/app/game_harness.h"

#include "engine/canvas/input/event_system.h"
#include "engine/canvas/text/label.h"
#include "support/screenshot.h"

namespace vantor {

namespace {

constexpr float kPressEffectSeconds = 0.15f;
constexpr float kOpeningSeconds = 0.5f;
constexpr char kAcceptTerms[] = "TermsPopup/Accept";

}  // namespace

GameHarness::GameHarness(Start start, const HarnessOptions& options) : _engine(options) {
  // Menu and Launched both build the game, and only Menu goes on to the menu. Stopped leaves the
  // app null until the test calls Launch itself.
  if (start != Start::Stopped) Launch();
  if (start == Start::Menu) EnterMenu();
}

GameHarness::~GameHarness() {
  // The game ends before the log is checked, so errors logged while it shuts down count as well.
  Quit();
  EXPECT_THAT(_engine.Logged().Errors(), testing::IsEmpty());
}

void GameHarness::Launch() {
  Engine::Current().SetDrawing(false);
  _app = std::make_unique<AppInstaller>();
  _calls = std::make_unique<SdkCalls>(_app->StandIns());
}

void GameHarness::EnterMenu() {
  // Either may come first. After the terms are accepted the loading page may still be up, hence
  // the second wait; if no terms were shown, that wait is already met.
  WaitUntil("the terms or the menu",
            [this] { return IsShown(kAcceptTerms) || CurrentPage() != Page::LoadingScreen; });
  if (IsShown(kAcceptTerms)) Tap(kAcceptTerms);
  WaitUntil("the menu", [this] { return CurrentPage() != Page::LoadingScreen; });
  _engine.RunSeconds(kOpeningSeconds);
}

void GameHarness::Quit() {
  _calls.reset();
  _app.reset();
}

void GameHarness::Relaunch() {
  Quit();
  // The engine restarts while no app exists, between the end of the old one and the building of
  // the new.
  _engine.Relaunch();
  Launch();
  EnterMenu();
}

bool GameHarness::IsShown(std::string_view path) const {
  return static_cast<bool>(FindActiveNode(path));
}

Node& GameHarness::Find(std::string_view path) const {
  const Ref<Node> node = FindActiveNode(path);
  if (!node) throw KeyNotFoundError("There is no active node \"" + std::string(path) + "\"");
  return *node;
}

std::string GameHarness::TextOf(std::string_view path) const {
  return Find(path).GetComponentInChildren<Label>()->Text();
}

void GameHarness::Screenshot(const std::filesystem::path& file) {
  SaveScreenshot(file);
  // Switches drawing off again, as Launch left it, so that the frames after the picture are not
  // drawn.
  Engine::Current().SetDrawing(false);
}

void GameHarness::WaitUntil(std::string_view what, const std::function<bool()>& condition,
                            float maxSeconds) {
  if (_engine.RunUntil(condition, maxSeconds)) return;
  // The message names the current page, so a wait that runs out needs a launched game to report
  // on.
  throw InvalidOperationError("Waited in vain for " + std::string(what) + " on page " +
                              EnumName(CurrentPage()));
}

void GameHarness::WaitForPage(Page page, float maxSeconds) {
  const auto isThere = [&] { return CurrentPage() == page; };
  WaitUntil(EnumName(page), isThere, maxSeconds);
  _engine.RunSeconds(kOpeningSeconds);
}

void GameHarness::WaitFor(std::string_view path, float maxSeconds) {
  const auto isThere = [&] { return IsShown(path); };
  WaitUntil(path, isThere, maxSeconds);
  _engine.RunSeconds(kOpeningSeconds);
}

void GameHarness::WaitForAds() {
  AdsService& ads = App().Integrations().Ads();
  WaitUntil("ads", [&] { return ads.AdAvailable("revive") && ads.AdAvailable("garage"); });
}

void GameHarness::Tap(std::string_view path) {
  WaitUntil("a chance to tap " + std::string(path), [&] { return CanTap(path); });
  // The node is looked up again after the wait, so no reference to it is held while frames run.
  TapNode(_engine, Find(path));
  _engine.RunSeconds(kPressEffectSeconds);
}

void GameHarness::StartRun() {
  constexpr char kStartArea[] = "WindowMainMenuVantor/Start";
  WaitUntil("the start area", [&] { return CanTap(kStartArea); });
  _engine.Press(CenterOf(Find(kStartArea)));
}

bool GameHarness::CanTap(std::string_view path) const {
  const Ref<Node> node = FindActiveNode(path);
  const auto eventSystems = Scene::Root().GetComponentsInChildren<EventSystem>();
  // A missing node gives false instead of throwing, which lets this serve as a condition to wait
  // on. One enabled event system is enough.
  return node && IsReachable(*node) &&
         std::ranges::any_of(eventSystems, [](const auto& events) { return events->IsEnabled(); });
}

}  // namespace vantor
