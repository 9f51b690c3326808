#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/app_installer.h"
#include "foundations/types/page.h"
#include "screens/windows_service.h"
#include "services/saves/data_service.h"
#include "support/canvas_probe.h"
#include "support/engine_harness.h"
#include "support/integrations/integrations_harness.h"

namespace vantor {

// The whole game on the shipped content and an empty data folder, played as a player would. A wait
// that runs out throws, and the test fails if any error is left in the log at the end.
//
// A path names an active node, each name at any depth below the one before. A window has the name
// of its template: "WindowMainMenuVantor/Garage".
class GameHarness {
 public:
  // On the menu with the terms accepted; before the first frame; with only the engine running, for
  // preparing saves through a DataHarness.
  enum class Start { Menu, Launched, Stopped };

  // With `{.video = VideoMode::Offscreen}` it draws the frames of screenshots, and no others.
  explicit GameHarness(Start start = Start::Menu, const HarnessOptions& options = {});
  ~GameHarness();

  // Builds the game; accepts the terms if asked and waits for the menu; ends the game.
  void Launch();
  void EnterMenu();
  void Quit();
  // Quits, starts again on the same folders and enters the menu.
  void Relaunch();

  EngineHarness& Engine() { return _engine; }
  AppInstaller& App() const { return Require(_app); }
  DataService& Data() const { return App().Data(); }
  WindowsService& Windows() const { return App().Windows(); }
  // What ads and analytics have received in this launch.
  SdkCalls& Calls() const { return Require(_calls); }
  Page CurrentPage() const { return Windows().CurrentPage(); }

  bool IsShown(std::string_view path) const;
  Node& Find(std::string_view path) const;
  std::string TextOf(std::string_view path) const;
  void Screenshot(const std::filesystem::path& file);

  void WaitUntil(std::string_view what, const std::function<bool()>& condition,
                 float maxSeconds = 10);
  // These two also let the windows finish opening.
  void WaitForPage(Page page, float maxSeconds = 10);
  void WaitFor(std::string_view path, float maxSeconds = 10);
  // Until a rewarded ad and an interstitial are loaded. WatchAd(Engine()) then closes one.
  void WaitForAds();

  bool CanTap(std::string_view path) const;
  // Waits until the control can be tapped, taps it and lets its press effect end.
  void Tap(std::string_view path);
  // From the menu: puts the finger down, and leaves it there.
  void StartRun();

 private:
  EngineHarness _engine;
  std::unique_ptr<AppInstaller> _app;
  std::unique_ptr<SdkCalls> _calls;
};

}  // namespace vantor
