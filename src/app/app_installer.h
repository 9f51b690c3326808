#pragma once

#include <memory>

namespace vantor {

class DataService;
class GameLoopService;
class Integrations;
class LevelsService;
class PlayerService;
class StandIns;
class WarningService;
class WindowsService;

// The composition root. Building it puts "Scene/Game" into the scene, makes every service and
// starts the game; the services end with it, in reverse order, and then every static slot is
// emptied. It must not outlive the engine.
class AppInstaller {
 public:
  AppInstaller();
  ~AppInstaller();

  // Writes what is still waiting, and waits for the disk. False when the last save of some file
  // failed, so that progress was lost.
  bool FinishSaving() const;

  // For whatever watches or drives the game from outside.
  DataService& Data() const;
  GameLoopService& GameLoop() const;
  vantor::StandIns& StandIns() const;
  vantor::Integrations& Integrations() const;
  WarningService& Warnings() const;
  PlayerService& Player() const;
  LevelsService& Levels() const;
  WindowsService& Windows() const;

 private:
  struct Bindings;

  // Static slots point at one game's services, so two games cannot share a process at once.
  static void RequireNoOtherGame();

  std::unique_ptr<Bindings> _bindings;
};

}  // namespace vantor
