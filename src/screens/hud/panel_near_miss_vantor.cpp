/*
 * Draws the ability's charge as a row of segments inside a container that pulses while the ability
 * is active. The presenter listens to the ability service: changes of the counter set the fills
 * directly, an increment animates the newest segment, and activation starts the pulse. Filling and
 * pulsing run as separate tasks, so restarting one leaves the other alone. The view supplies the
 * images and puts scales back to rest.
 */
#include "screens/hud/panel_near_miss_vantor.h"

#include "engine/canvas/graphics/image.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"
#include "services/ability/ability_service.h"
#include "ui/tweens/tween_extensions.h"

namespace vantor {

VANTOR_CONTENT_TYPE(PanelNearMissVantor);

namespace {

constexpr Vec3 kRestingScale{1, 1, 0};
constexpr float kSegmentFill = 0.33f;
constexpr float kFillStep = 0.015f;
constexpr int kLastFillStep = 65;

// The wait lasts as long as the tween.
Wait ScaleTo(const Ref<Node>& node, float size, float seconds) {
  TweenExtensions::TweenScale(node, {}, size, seconds, TweenMode::OneWay, 1, false);
  return WaitSeconds(seconds);
}

}  // namespace

std::unique_ptr<WindowPresenter> PanelNearMissVantor::GetPresenter() {
  // The main panel's presenter builds and owns a PanelNearMissPresenter itself, so asking the view
  // for one is an error.
  throw NotSupportedError("The near-miss gauge is presented by the main panel");
}

void PanelNearMissVantor::ResetSegmentScales() const {
  for (const Ref<Image>& image : progressImages) {
    // The scale belongs to the image's parent, the same node that FillSegment enlarges.
    if (image) image->GetNode().Parent()->SetLocalScale(kRestingScale);
  }
}

void PanelNearMissVantor::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("progressImages", progressImages);
  fields("rectNearMissContainer", rectNearMissContainer);
}

void PanelNearMissVantor::HandleEnable() {
  // Being hidden can interrupt a pulse or a fill, so each enabling starts again from the resting
  // scale.
  rectNearMissContainer->SetLocalScale(kRestingScale);
  ResetSegmentScales();
}

PanelNearMissPresenter::PanelNearMissPresenter(const Ref<PanelNearMissVantor>& view)
    : WindowPresenter(view), _panel(view) {
  SetViewActive(false);
  _subscriptions +=
      AbilityService->AbilityCounter().OnChangeCurrent.Add([this](float) { UpdateState(); });
  _subscriptions +=
      AbilityService->OnAbilityIncremented.Add(this, &PanelNearMissPresenter::AddCounterNearMiss);
  _subscriptions +=
      AbilityService->AbilityBegin.Add(this, &PanelNearMissPresenter::ActivateAbility);
  _subscriptions += AbilityService->AbilityEnd.Add(this, &PanelNearMissPresenter::EndAbility);
}

void PanelNearMissPresenter::SetViewActive(bool isActive) {
  // A request to show the gauge has no effect while the ability is unavailable; hiding works
  // regardless.
  _panel->rectNearMissContainer->SetActive(isActive && AbilityService->IsAvailable());
}

void PanelNearMissPresenter::Dispose() {
  _subscriptions.Clear();
  _segmentTask.CancelAll();
  _pulseTask.CancelAll();
  WindowPresenter::Dispose();
}

void PanelNearMissPresenter::UpdateState() {
  if (_panel->progressImages.empty()) return;
  const float share = 1.0f / static_cast<float>(_panel->progressImages.size());
  float charge = Clamp01(AbilityService->AbilityCounter().Percent());
  for (const Ref<Image>& image : _panel->progressImages) {
    if (!image) continue;
    // Each segment shows its own part of the charge, scaled so that 0.33 is full. With three
    // segments at half charge, the second has 0.167 of its 0.333 left to show and gets about
    // 0.165.
    image->SetFillAmount(charge / share * kSegmentFill);
    charge -= share;
  }
}

void PanelNearMissPresenter::AddCounterNearMiss() {
  const auto& images = _panel->progressImages;
  if (images.empty()) return;
  const auto count = static_cast<int32_t>(images.size());
  const int32_t earned =
      RoundToInt(AbilityService->AbilityCounter().Percent() * static_cast<float>(count));
  // With three segments at 67 percent, 2.01 rounds to 2 and index 1 is animated. The clamp keeps
  // the index at 0 when nothing has been earned yet.
  const int32_t index = Clamp(earned - 1, 0, count - 1);

  for (int32_t i = 0; i < index; ++i) {
    if (!images[i]) continue;
    images[i]->SetFillAmount(1);
    // Restarting the task can cut an earlier fill short while its holder is enlarged, so the scale
    // is put back here.
    images[i]->GetNode().Parent()->SetLocalScale(kRestingScale);
  }
  if (images[index]) _segmentTask.Restart(FillSegment(images[index]));
}

void PanelNearMissPresenter::ActivateAbility() {
  _panel->ResetSegmentScales();
  // Must be set before Pulse starts, as its loop runs only while this is true.
  _activated = true;
  _pulseTask.Restart(Pulse());
}

Task<> PanelNearMissPresenter::FillSegment(Ref<Image> segment) {
  const Ref<Node> holder = segment->GetNode().Parent();
  co_await ScaleTo(holder, 1.3f, 0.1f);
  // Ends as soon as the fill reaches 0.33, well before the step limit. A segment that is already
  // full skips the loop and only swells and shrinks.
  for (int step = 0; step <= kLastFillStep && segment->FillAmount() < kSegmentFill; ++step) {
    segment->SetFillAmount(static_cast<float>(step) * kFillStep);
    co_await WaitSeconds(0.003f);
  }
  co_await ScaleTo(holder, 1, 0.1f);
}

Task<> PanelNearMissPresenter::Pulse() {
  const Ref<Node> gauge = _panel->rectNearMissContainer;
  co_await ScaleTo(gauge, 1.4f, 0.3f);
  // The flag is tested only between rounds of 0.7 + 0.7 seconds, so a round under way finishes at
  // 1.4 before the last tween returns the gauge to 1.
  while (_activated) {
    co_await ScaleTo(gauge, 1.3f, 0.7f);
    co_await ScaleTo(gauge, 1.4f, 0.7f);
  }
  co_await ScaleTo(gauge, 1, 0.3f);
}

}  // namespace vantor
