#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vantor {

class DataService;
class EngineHarness;
class GameLoopService;
class LevelVantor;
class LevelsService;
class PlayerService;
class Outlook;

struct DriverOptions {
  // The seconds between deciding and doing.
  float reactionDelay = 0;
  // In pixels of the picture.
  Vec2 finger = {270, 480};
};

// Plays by the finger alone. Ten times a second it works out where the traffic will be, and holds
// unless letting go is the only way to get through the next seconds unhurt. It needs nothing but
// these services, so it drives the whole game too.
class TestDriver {
 public:
  enum class Outcome { Won, Crashed, TimedOut };

  TestDriver(PlayerService& player, LevelsService& levels, DataService& data,
             GameLoopService& gameLoop, const DriverOptions& options = {});
  virtual ~TestDriver();

  // Call it once before each frame of a run.
  void Steer();
  void LetGo();

  // Steers and runs frames until the run stops, then lets go.
  Outcome Drive(EngineHarness& engine, float maxSeconds = 180);
  // The same, but keeps the finger as it is once the condition holds. False when it never does.
  [[nodiscard]] bool DriveUntil(EngineHarness& engine, const std::function<bool()>& condition,
                                float maxSeconds = 180);

 protected:
  // What the driver knows of a level as it sets off: here, the whole of it.
  virtual std::unique_ptr<Outlook> LookAt(const LevelVantor& level);

 private:
  bool Decide();
  int Impatience(float distance);
  void SetHolding(bool isHolding);

  PlayerService& _player;
  LevelsService& _levels;
  DataService& _data;
  DriverOptions _options;

  Ref<LevelVantor> _surveyed;
  std::unique_ptr<Outlook> _outlook;
  // Whether to hold, for each step from the last decision on.
  std::deque<bool> _plan;
  // Decided, but not yet done.
  std::deque<bool> _pending;
  double _nextDecision = 0;
  // Where and when the car last made headway.
  float _headwayDistance = 0;
  double _headwayTime = 0;
  bool _isHolding = false;
  std::optional<bool> _isWon;

  Subscription _gameStopped;
};

}  // namespace vantor
