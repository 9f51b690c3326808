/*
 * Runs tweens of the library behind text ids. Each factory call builds a tween, gives it an id and
 * returns that id; later calls look the tween up again in AnimationSystem, so no tween pointer is
 * kept here. Local position and scale are reached through a Channel, a getter and setter pair, and
 * rotations through quaternion lambdas. Constructing the object hands it to KzAnimation, whose
 * sets then play through it.
 */
#include "ui/tweens/tween_api.h"

#include "engine/animation/animation_system.h"
#include "engine/scene/node.h"
#include "ui/views/kz_animation.h"

namespace vantor {

namespace {

using TweenPtr = std::shared_ptr<Tween>;

constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;

// Gives null once the system has no tween of this id, so callers test the result. Where several
// tweens share an id, the first one found is returned.
TweenPtr Find(const std::string& id) {
  const auto tweens = AnimationSystem::Current().FindTweens(id);
  return tweens.empty() ? nullptr : tweens.front();
}

// The cast gives null for an unknown id and for a plain tween alike, so Append and AppendInterval
// do nothing on either.
std::shared_ptr<Sequence> FindSequence(const std::string& id) {
  return std::dynamic_pointer_cast<Sequence>(Find(id));
}

// One of a node's vectors, as a tween reads and writes it.
struct Channel {
  TweenPtr To(Vec3 end, float duration) const {
    return Tweens::To<Vec3>(read, write, end, duration);
  }

  // Tweens one component as a float. Each write reads the whole vector again and changes one
  // entry, so tweens on x and y of one node can run together: with (1, 2, 3), writing 5 on axis 1
  // gives (1, 5, 3).
  TweenPtr To(int axis, float end, float duration) const {
    // Holds a copy of the channel, because callers build it as a temporary that is gone when their
    // statement ends, while the tween goes on using it.
    const auto writeAxis = [*this, axis](float value) {
      Vec3 vector = read();
      vector[axis] = value;
      write(vector);
    };
    return Tweens::To<float>([*this, axis] { return read()[axis]; }, writeAxis, end, duration);
  }

  Tweens::Getter<Vec3> read;
  Tweens::Setter<Vec3> write;
};

Channel PositionOf(const Ref<Node>& node, bool snapping) {
  return {[node] { return node->LocalPosition(); },
          [node, snapping](Vec3 value) {
            // Rounds what is written to the node, with halves going to the even number: 2.5 gives
            // 2 and 3.5 gives 4. All three components are rounded, even for a tween of one axis.
            node->SetLocalPosition(snapping ? glm::roundEven(value) : value);
          }};
}

Channel ScaleOf(const Ref<Node>& node) {
  return {[node] { return node->LocalScale(); },
          [node](Vec3 value) { node->SetLocalScale(value); }};
}

}  // namespace

TweenAPI::TweenAPI() { KzAnimation::Construct(this); }

void TweenAPI::Tween(const Ref<Node>& node, Action onEndCallback, TweenParameter parameter,
                     Vec3 start, Vec3 target, float time, float delay, TweenMode, int32_t, bool) {
  // A parameter turned away here drops its callback too, so a caller must not wait for it.
  if (parameter != TweenParameter::Scale && parameter != TweenParameter::Position) return;
  const Channel channel =
      parameter == TweenParameter::Scale ? ScaleOf(node) : PositionOf(node, false);
  // To takes an end value but no start, so the start is written to the node for the tween to read.
  // It shows at once, even when a delay follows.
  channel.write(start);
  // Registering comes first because the delay and the callback below are set by id.
  const std::string id = Register(*channel.To(target, time));
  SetDelay(id, delay);
  OnComplete(id, std::move(onEndCallback));
}

std::string TweenAPI::LocalMove(const Ref<Node>& target, Vec3 endValue, float duration,
                                bool snapping) {
  return Register(*PositionOf(target, snapping).To(endValue, duration));
}

std::string TweenAPI::LocalMoveX(const Ref<Node>& target, float endValue, float duration,
                                 bool snapping) {
  return Register(*PositionOf(target, snapping).To(kX, endValue, duration));
}

std::string TweenAPI::LocalMoveY(const Ref<Node>& target, float endValue, float duration,
                                 bool snapping) {
  return Register(*PositionOf(target, snapping).To(kY, endValue, duration));
}

std::string TweenAPI::LocalMoveZ(const Ref<Node>& target, float endValue, float duration,
                                 bool snapping) {
  return Register(*PositionOf(target, snapping).To(kZ, endValue, duration));
}

std::string TweenAPI::ScaleTo(const Ref<Node>& target, Vec3 endValue, float duration) {
  return Register(*ScaleOf(target).To(endValue, duration));
}

std::string TweenAPI::ScaleToX(const Ref<Node>& target, float endValue, float duration) {
  return Register(*ScaleOf(target).To(kX, endValue, duration));
}

std::string TweenAPI::ScaleToY(const Ref<Node>& target, float endValue, float duration) {
  return Register(*ScaleOf(target).To(kY, endValue, duration));
}

std::string TweenAPI::ScaleToZ(const Ref<Node>& target, float endValue, float duration) {
  return Register(*ScaleOf(target).To(kZ, endValue, duration));
}

// Tweens the world rotation: the node is read and written as a quaternion, while endValue holds
// angles in degrees.
std::string TweenAPI::RotateTo(const Ref<Node>& target, Vec3 endValue, float duration,
                               RotateMode mode) {
  const auto read = [target] { return target->Rotation(); };
  const auto write = [target](Quat value) { target->SetRotation(value); };
  return Register(*Tweens::Rotate(read, write, endValue, duration, mode));
}

// Works on the rotation relative to the parent, so the node still follows a parent that turns
// during the tween.
std::string TweenAPI::LocalRotateTo(const Ref<Node>& target, Vec3 endValue, float duration,
                                    RotateMode mode) {
  const auto read = [target] { return target->LocalRotation(); };
  const auto write = [target](Quat value) { target->SetLocalRotation(value); };
  return Register(*Tweens::Rotate(read, write, endValue, duration, mode));
}

std::string TweenAPI::CreateSequence(const std::string& id, bool intID) {
  const auto sequence = Tweens::CreateSequence();
  // With intID the id stays distinct: "menu" at a count of 6 becomes "menu_tween7". Without it the
  // id is used as given, and if it is already taken, Find gives only the first of the two.
  sequence->SetId(intID ? id + "_" + NextId() : id);
  return sequence->Id();
}

std::string TweenAPI::CreateSequence(const IdList& tweens, int32_t loops) {
  const auto sequence = Tweens::CreateSequence();
  if (tweens) {
    // Each tween starts where the one before it ends, so lengths of 0.2 and 0.3 make 0.5.
    for (const std::string& id : *tweens) sequence->Append(Find(id));
    sequence->SetLoops(loops);
  }
  return Register(*sequence);
}

std::string TweenAPI::CreateSequenceComplex(const IdList& tweens, int32_t loops) {
  const auto sequence = Tweens::CreateSequence();
  if (tweens) {
    // Position 0 starts every tween together with the sequence, so lengths of 0.2 and 0.3 make
    // 0.3.
    for (const std::string& id : *tweens) sequence->Insert(0, Find(id));
    sequence->SetLoops(loops);
  }
  return Register(*sequence);
}

float TweenAPI::GetDuration(const std::string& id) {
  const TweenPtr tween = Find(id);
  return tween ? tween->Duration() : 0;
}

float TweenAPI::GetTimeScale(const std::string& id) {
  const TweenPtr tween = Find(id);
  return tween ? tween->TimeScale() : 0;
}

void TweenAPI::AppendInterval(const std::string& sequenceID, float time) {
  if (const auto sequence = FindSequence(sequenceID)) sequence->AppendInterval(time);
}

void TweenAPI::Append(const std::string& seqID, const std::string& id) {
  if (const auto sequence = FindSequence(seqID)) sequence->Append(Find(id));
}

void TweenAPI::SetRelative(const std::string& id, bool rel) {
  if (const TweenPtr tween = Find(id)) tween->SetRelative(rel);
}

void TweenAPI::SetTarget(const std::string& id, const Ref<Object>& target) {
  if (const TweenPtr tween = Find(id)) tween->SetTarget(target);
}

void TweenAPI::SetEase(const std::string& id, Ease ease) {
  if (const TweenPtr tween = Find(id)) tween->SetEase(ease);
}

void TweenAPI::SetDelay(const std::string& id, float delay) {
  if (const TweenPtr tween = Find(id)) tween->SetDelay(delay);
}

void TweenAPI::SetLoops(const std::string& id, int32_t loops, LoopType type) {
  if (const TweenPtr tween = Find(id)) tween->SetLoops(loops, type);
}

void TweenAPI::OnComplete(const std::string& id, Action action) {
  if (const TweenPtr tween = Find(id)) tween->OnComplete(std::move(action));
}

void TweenAPI::OnStart(const std::string& id, Action action) {
  if (const TweenPtr tween = Find(id)) tween->OnStart(std::move(action));
}

void TweenAPI::SetTimeScale(const std::string& id, float val) {
  if (const TweenPtr tween = Find(id)) tween->SetTimeScale(val);
}

void TweenAPI::GoTo(const std::string& id, float pos) {
  if (const TweenPtr tween = Find(id)) tween->GoTo(pos);
}

void TweenAPI::Restart(const std::string& id) {
  if (const TweenPtr tween = Find(id)) tween->Restart();
}

// Sets the system's own scale and not that of one tween, so it takes no id.
void TweenAPI::GlobalTimeScale(float val) { AnimationSystem::Current().SetTweenTimeScale(val); }

void TweenAPI::Complete(const std::string& id) {
  for (const TweenPtr& tween : AnimationSystem::Current().FindTweens(id)) tween->Complete();
}

void TweenAPI::Kill(const std::string& id) {
  for (const TweenPtr& tween : AnimationSystem::Current().FindTweens(id)) tween->Kill();
}

// Replaces any id the tween had. Callers here pass the target of a pointer, often a temporary one,
// so the reference must not be kept after the call.
std::string TweenAPI::Register(vantor::Tween& tween) {
  tween.SetId(NextId());
  return tween.Id();
}

// Counts up before use, so the first id is "tween1". The count belongs to this object, so ids are
// distinct only among those it made.
std::string TweenAPI::NextId() { return "tween" + std::to_string(++_count); }

}  // namespace vantor
