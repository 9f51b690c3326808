#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "support/app/game_harness.h"

namespace vantor {

// Plays like a child: mostly at the controls on show, but also everywhere else and at any moment,
// while the machine and the stand-ins misbehave. Its draws are its own, so a seed replays it all.
class RandomPlayer {
 public:
  RandomPlayer(GameHarness& game, uint64_t seed) : _game(game), _random(seed) {}

  // One gesture or mishap, with the frames that it takes.
  void Act();
  void UpsetStandIn();
  // Plays sensibly until the menu takes input. False when it never does.
  [[nodiscard]] bool ReturnToMenu();

  int64_t Frames() const { return _frames; }
  // How often each page, and a full-screen ad, has come up.
  const std::map<std::string, int>& Visits() const { return _visits; }

 private:
  void TapControl();
  void DoubleTapControl();
  void TapTwoControls();
  void TapAnywhere();
  void Drag();
  void Hold();
  void DriveWell();
  void PressBack();
  void Wait();
  void Stall();
  void Resize();
  void LoseFocus();
  void ComeIntoMoney();
  void Draw();

  void TakeStepTowardsMenu();
  bool IsOnMenu() const;
  void Tap(Vec2 position);
  void Run(int frames, float frameSeconds = EngineHarness::kFrame);
  void NoteVisit(const std::string& place);

  std::vector<Ref<Node>> ReachableControls() const;
  Vec2 AnyControl();
  Vec2 AnyPoint();
  bool OneIn(int count) { return _random.Range(0, count) == 0; }
  template <class List>
  const auto& AnyOf(const List& list) {
    return list[_random.Range(0, static_cast<int32_t>(std::size(list)))];
  }

  GameHarness& _game;
  Random _random;
  int64_t _frames = 0;
  std::string _place;
  std::map<std::string, int> _visits;
};

}  // namespace vantor
