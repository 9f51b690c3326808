#pragma once

#include <vector>

#include "ui/windows/window.h"
#include "ui/windows/window_presenter.h"

namespace vantor {

class Image;

// The ring that shows how far near misses have charged the shield. It is a child of the main panel,
// whose presenter also makes this one's; no page lists it.
class PanelNearMissVantor : public Window {
 public:
  // Throws NotSupportedError.
  std::unique_ptr<WindowPresenter> GetPresenter() override;
  void ResetSegmentScales() const;

  void Describe(Fields& fields) override;

  // Each fills a third of a circle, and its parent pulses.
  std::vector<Ref<Image>> progressImages;
  Ref<Node> rectNearMissContainer;

 protected:
  void HandleEnable() override;
};

class PanelNearMissPresenter : public WindowPresenter {
 public:
  explicit PanelNearMissPresenter(const Ref<PanelNearMissVantor>& view);

  // Stays hidden on a level that has no shield yet.
  void SetViewActive(bool isActive);
  void Dispose() override;

 private:
  void UpdateState();
  void AddCounterNearMiss();
  void ActivateAbility();
  void EndAbility() { _activated = false; }
  Task<> FillSegment(Ref<Image> segment);
  Task<> Pulse();

  Ref<PanelNearMissVantor> _panel;
  bool _activated = false;

  Subscriptions _subscriptions;
  TaskScope _segmentTask;
  TaskScope _pulseTask;
};

}  // namespace vantor
