#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/core/task.h"

namespace vantor {

class DataService;
class Integrations;
class PlayerService;
class WindowsService;

// The start-up sequence, which begins when this is built: consent, the player's identifier and
// data, then analytics, ads and the menu. Without consent the game stays on the loading screen.
class GameService : public Object {
 public:
  static constexpr const char* LOG_TAG = "GameService";

  GameService(DataService& dataService, WindowsService& windowsService,
              PlayerService& playerService, Integrations& integrations);

  // Ends the sequence wherever it waits.
  void Dispose() { _tasks.CancelAll(); }

 private:
  Task<> Start();
  Task<bool> GetUserPolicyConsentAsync();
  Task<> InitializeAndEnterGameAsync(bool hasConsent);
  void SaveUserConsentResult(bool hasConsent);
  void InitializeAnalytics();
  void InitializeAdvertising();
  Task<> EnterGameAsync();

  static void Log(std::string_view message);

  DataService& _dataService;
  WindowsService& _windowsService;
  PlayerService& _playerService;
  Integrations& _integrations;
  bool _isConsentFlowFinished = false;

  TaskScope _tasks;
};

}  // namespace vantor
