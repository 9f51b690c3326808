#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace vantor {

class Node;
class VehicleVantorPresenter;

// Leaves marks on the road when the car brakes or lands hard. A mark is a copy of the model's
// "skidmarks" that rides with the car for a moment and is then left behind.
class PlayerSkidMarks {
 public:
  explicit PlayerSkidMarks(VehicleVantorPresenter& vehicle);

  void Clear();
  void Dispose();

 private:
  void Draw();
  Task<> DrawSkidMarksAsync(float time);
  Ref<Node> CreateSkidMark();
  void StopAllSkidMarks();

  VehicleVantorPresenter& _vehicle;
  Ref<Node> _skidMarksObject;
  // A mark that a newer one cut short stays here until the next Clear.
  std::vector<Ref<Node>> _createdSkidMarks;

  Subscriptions _subscriptions;
  TaskScope _drawing;
};

}  // namespace vantor
