#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/static_slot.h"
#include "engine/core/task.h"

namespace vantor {

class Node;

enum class TweenParameter { Scale, Rotation, Position, EulerAngles };
VANTOR_ENUM(TweenParameter, Scale, Rotation, Position, EulerAngles);

enum class TweenMode { PingPong, OneWay };
VANTOR_ENUM(TweenMode, PingPong, OneWay);

// Moves, turns or scales nodes in a straight line over game time. Angles count as plain numbers, so
// there is no shortest arc. A new tween never stops a running one, and a negative delay throws.
class TweenAnimation final : public StaticState {
 public:
  using Callback = std::function<void()>;

  // The engine of the framework's components, which is not that of TweenExtensions.
  static TweenAnimation& OfComponents();

  // From the current local scale, world position or local angles. A time under 0.01 s jumps to the
  // end and does not call back. Cancelled during its delay, the task throws TaskCancelled.
  static Task<> TweenScale(Ref<Node> node, CancellationToken token, Vec3 to, float time,
                           float delay = 0, Callback onEndCallback = {});
  static Task<> TweenPosition(Ref<Node> node, CancellationToken token, Vec3 to, float time,
                              float delay = 0, Callback onEndCallback = {});
  static Task<> TweenRotation(Ref<Node> node, CancellationToken token, Vec3 to, float time,
                              float delay = 0, Callback onEndCallback = {});

  // There and back, each leg in half the time.
  static Task<> TweenScalePingPong(Ref<Node> node, CancellationToken token, Vec3 to, float time,
                                   float delay = 0, Callback onEndCallback = {});
  static Task<> TweenPositionPingPong(Ref<Node> node, CancellationToken token, Vec3 to, float time,
                                      float delay = 0, Callback onEndCallback = {});
  static Task<> TweenRotationPingPong(Ref<Node> node, CancellationToken token, Vec3 to, float time,
                                      float delay = 0, Callback onEndCallback = {});

  // Runs detached on the local pose, and calls back after each cycle; a scale tween with
  // callbackOnFinish, after the last only. 0 cycles count as 1, and a negative count never ends.
  void Tween(const Ref<Node>& node, Callback onEndCallback, TweenParameter parameter, Vec3 start,
             Vec3 target, float time, float delay, TweenMode mode, int32_t cycles,
             bool callbackOnFinish);
  // Ends what Tween started on the node, without callbacks.
  void Stop(const Ref<Node>& node);

  // This engine keeps no ids, so these find nothing to act on.
  void Complete(const std::string&) {}
  void Kill(const std::string&) {}

  // Both engines are static, and a game's tweens end with it.
  bool IsEmpty() const override { return !_tasks.IsRunning(); }
  void Clear() override { _tasks.CancelAll(); }

 private:
  Task<> LaunchTask(int nodeId, CancellationSource source, Task<> task);

  // By node id.
  std::multimap<int, CancellationSource> _sources;

  TaskScope _tasks;
};

}  // namespace vantor
