#pragma once

#include <string>
#include <vector>

#include "road/spawners/spawner.h"

namespace vantor {

// A chance of something to pick up.
struct SpawnMoneySettings {
  // One of the objects, or none.
  Ref<Node> CheckMoney() const;
  void Describe(Fields& fields);

  std::string name;
  float probability = 1;
  std::vector<Ref<Node>> randomObjects;
};

// A spawner of road cars, which come in batches. Delays are ranges of seconds.
class SpawnVantor : public Spawner {
 public:
  Event<> OnForceToSpawn;
  // Starts a spawner that a crash has stopped.
  void ForceToSpawn() { OnForceToSpawn.Raise(); }

  int32_t Cycles() const { return _cycles; }
  const Clamper& CycleDelay() const { return _cycleDelay; }
  int32_t Count() const { return _count; }
  const Clamper& SpawnDelay() const { return _spawnDelay; }

  // Levels may carry these, but they have no effect.
  bool IsKinematicOnCrash() const { return _kinematicOnCrash; }
  const std::vector<Ref<Node>>& SignalObjects() const { return _signalObjects; }
  const std::vector<SpawnMoneySettings>& MoneySettings() const { return _moneySettings; }

  Color SetGizmosColor() const override { return {1, 0, 0}; }
  void Describe(Fields& fields) override;

 private:
  Clamper _cycleDelay{3, 3, 3};
  int32_t _cycles = 1;
  int32_t _count = 100;
  Clamper _spawnDelay{1.5f, 1.5f, 1.5f};
  Clamper _startDelay = Clamper::Zero();
  bool _kinematicOnCrash = false;
  std::vector<Ref<Node>> _signalObjects;
  std::vector<SpawnMoneySettings> _moneySettings;
};

// Forces spawners to start when an event of the level calls "React".
class SpawnReactor : public Component {
 public:
  void React();

  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<SpawnVantor>> _spawns;
};

}  // namespace vantor
