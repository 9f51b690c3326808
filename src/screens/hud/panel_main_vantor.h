#pragma once

#include <vector>

#include "ui/windows/window.h"

namespace vantor {

class KzView;
class Label;
class PanelNearMissVantor;
class Slider;

// A score at which the counter pulses, and whether it has one more digit from there on.
struct PointInterval {
  void Describe(Fields& fields);

  int32_t value = 0;
  bool changeSizes = false;
};

// The overlay of the menu and of a run: progress, score, speed, keys and near misses.
class PanelMainVantor : public Window {
 public:
  static constexpr const char* kVoteSimple = "VoteSimple";

  std::unique_ptr<WindowPresenter> GetPresenter() override;
  void SetScorePanelActive(bool isActive) const;

  void Describe(Fields& fields) override;

  Event<> OnNearMissCheatButtonClicked;

  Ref<Slider> sliderLevel;
  Ref<Label> scoresText;
  Ref<Label> currentLevel;
  Ref<Label> nextLevel;
  Ref<Label> speed;
  Ref<Label> nearMissValue;
  Ref<Label> nearMissCaption;
  // Anchored at the lower left corner of a parent that covers the picture.
  Ref<RectTransform> nearMissParent;
  // By rising score.
  std::vector<PointInterval> animatePointsIntervals;
  Ref<KzView> viewCounter;
  Ref<RectTransform> backPoints;
  float startWidth = 86;
  float widthDelta = 32;
  Ref<Node> keysPlace;
  Ref<PanelNearMissVantor> nearMissPanel;

 protected:
  void HandleStart() override;

 private:
  Ref<Node> _scorePanel;
  Ref<Button> _nearMissCheatButton;

  Subscription _cheatClicked;
};

}  // namespace vantor
