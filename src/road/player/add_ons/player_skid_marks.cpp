/*
 * Each braking starts a task that hangs a fresh mark on the car, lets it ride for a set time,
 * detaches it and destroys it after a delay. One task runs at a time, so a new braking first
 * detaches the marks already made. A spawn clears everything.
 */
#include "road/player/add_ons/player_skid_marks.h"

#include "engine/scene/scene.h"
#include "foundations/extensions/scene_helpers.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"

namespace vantor {

PlayerSkidMarks::PlayerSkidMarks(VehicleVantorPresenter& vehicle) : _vehicle(vehicle) {
  _subscriptions += vehicle.OnBraked.Add(this, &PlayerSkidMarks::Draw);
  _subscriptions += vehicle.OnPlayerSpawned.Add(this, &PlayerSkidMarks::Clear);
  _subscriptions += vehicle.OnPlayerModelSet.Add(
      [this](const Ref<Node>& model) { _skidMarksObject = model->Find("skidmarks"); });
}

void PlayerSkidMarks::Clear() {
  // The task goes first, so that it can't resume with a mark that the loop below destroys.
  _drawing.CancelAll();
  for (const Ref<Node>& mark : _createdSkidMarks) {
    if (!mark) continue;
    // Or it would draw a line to where the car is put, for the rest of this frame.
    mark->SetActive(false);
    Destroy(mark);
  }
  _createdSkidMarks.clear();
}

void PlayerSkidMarks::Dispose() {
  _subscriptions.Clear();
  Clear();
}

void PlayerSkidMarks::Draw() {
  if (!_skidMarksObject) return;
  StopAllSkidMarks();
  _drawing.Restart(DrawSkidMarksAsync(_vehicle.View()->SkidmarksTime()));
}

Task<> PlayerSkidMarks::DrawSkidMarksAsync(float time) {
  const Ref<Node> mark = CreateSkidMark();
  // The mark stops growing when the time is up or as soon as the wheels leave the ground.
  for (float timer = 0; timer < time && _vehicle.OnGroundWheels();) {
    timer += Time::Delta();
    co_await NextFrame();
  }
  if (!mark) co_return;

  mark->SetParent(nullptr);
  co_await WaitSeconds(_vehicle.View()->SkidMarksDestroyDelay());
  Destroy(mark);
  std::erase(_createdSkidMarks, mark);
}

Ref<Node> PlayerSkidMarks::CreateSkidMark() {
  const Ref<Node> mark = Instantiate(_skidMarksObject);
  // Under the same parent as the template, the copy moves with the car's model until it is
  // detached.
  ExtensionsBase::SetParentAndReset(*mark, _skidMarksObject->Parent());
  mark->SetActive(true);
  _createdSkidMarks.push_back(mark);
  return mark;
}

void PlayerSkidMarks::StopAllSkidMarks() {
  for (const Ref<Node>& mark : _createdSkidMarks) {
    if (mark) mark->SetParent(nullptr);
  }
}

}  // namespace vantor
