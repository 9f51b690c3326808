/*
 * Reads the keyframes of a clip and poses nodes from them. Each key's value, whatever its written
 * form, is widened to a Vec4, so one sampling routine serves every property. AnimationTrack::Apply
 * then finds the node, samples the keys and hands the parts it needs to the matching setter. Apply
 * keeps no state, so a clip can be shared by several animators, each passing its own root and
 * time.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"

namespace vantor {

namespace {

Vec4 ReadKeyValue(const Source& source) {
  const Value& json = source.Json();
  // A flag becomes 1 or 0 in the vector; Apply reads it back by comparing x with 0.
  if (const auto flag = json.Try<bool>()) return Vec4(*flag ? 1 : 0);
  if (const auto number = json.Number()) return Vec4(static_cast<float>(*number));
  if (json.Is<std::string>()) {
    Color color;
    ReadPlain(source, color);
    return {color.r, color.g, color.b, color.a};
  }
  // Fewer than four numbers are accepted, and the remaining parts keep what Vec4 starts with: [10,
  // 20] sets x and y.
  if (source.Count() > 4) source.Fail("expected at most 4 numbers");
  Vec4 vector;
  for (size_t i = 0; i < source.Count(); ++i)
    ReadPlain(source.Element(i), vector[static_cast<int>(i)]);
  return vector;
}

// Needs at least one key, and keys in ascending time, as the search stops at the first one later
// than `time`. With linear keys of 10 at 0 s and 20 at 2 s, time 0.5 gives progress 0.25 and value
// 12.5.
Vec4 Sample(const std::vector<AnimationKey>& keys, float time, bool isStepped) {
  const auto next =
      std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.time > time; });
  // Before the first key its value is held, so there is no blend into it.
  if (next == keys.begin()) return next->value;
  const AnimationKey& last = *(next - 1);
  // Past the last key its value is held. Of two keys at the same time the later in the list wins,
  // which makes a jump.
  if (next == keys.end() || isStepped) return last.value;
  // The ease belongs to the key being approached. Progress may leave 0 to 1 with Elastic and Back,
  // hence the unclamped blend.
  const float progress = ApplyEase(next->ease, InverseLerp(last.time, next->time, time));
  return LerpUnclamped(last.value, next->value, progress);
}

// The first part of the path is searched for at any depth, and the rest is resolved from the node
// found: "panel/icon" looks for "panel" anywhere below, then for "icon" from there.
Ref<Node> FindTarget(Node& root, std::string_view path) {
  if (path.empty()) return &root;
  const size_t slash = path.find('/');
  const Ref<Node> first = root.FindDescendant(path.substr(0, slash));
  return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

// A CanvasGroup takes precedence, and the node's own graphic is then left alone.
void SetAlpha(Node& node, float alpha) {
  if (const auto group = node.GetComponent<CanvasGroup>()) {
    group->SetAlpha(alpha);
  } else if (const auto graphic = node.GetComponent<Graphic>()) {
    graphic->SetColor(graphic->GetColor().WithAlpha(Clamp01(alpha)));
  }
}

void SetEnabled(Node& node, const std::string& className, bool isEnabled) {
  for (const Ref<Component>& component : node.GetComponents<Component>()) {
    const Component* target = component.Get();
    // typeid gives the actual class of the object, so naming a base class does not reach
    // components derived from it.
    if (target && TypeName(typeid(*target)) == className) component->SetEnabled(isEnabled);
  }
}

}  // namespace

void AnimationKey::ReadContent(const Source& source) {
  if (source.Count() > 3) source.Fail("expected a time, a value and at most an ease");
  ReadPlain(source.Element(0), time);
  value = ReadKeyValue(source.Element(1));
  // With two elements the ease keeps its present value, which is Linear for a new key.
  if (source.Count() == 3) ReadField(source.Element(2), ease);
}

void AnimationTrack::Describe(Fields& fields) {
  fields("path", path);
  fields("property", property);
  fields("component", component);
  // Clips are shared by path, never stored.
  fields.Unstored("keys", keys);
}

void AnimationTrack::Apply(Node& root, float time) const {
  const Ref<Node> node = FindTarget(root, path);
  if (!node || keys.empty()) return;

  // Flags hold each key until the next. Blending from 0 to 1 would be nonzero right after the
  // first key and switch the flag on too early.
  const bool isFlag = property == AnimatedProperty::Active || property == AnimatedProperty::Enabled;
  const Vec4 value = Sample(keys, time, isFlag);
  switch (property) {
    case AnimatedProperty::Alpha:
      SetAlpha(*node, value.x);
      break;
    case AnimatedProperty::Color:
      if (const auto graphic = node->GetComponent<Graphic>())
        graphic->SetColor({value.r, value.g, value.b, value.a});
      break;
    case AnimatedProperty::Position:
      node->SetLocalPosition(value);
      break;
    case AnimatedProperty::AnchoredPosition:
      if (const auto rect = node->GetComponent<RectTransform>()) rect->SetAnchoredPosition(value);
      break;
    case AnimatedProperty::Rotation:
      node->SetLocalEulerAngles(value);
      break;
    case AnimatedProperty::Scale:
      node->SetLocalScale(value);
      break;
    case AnimatedProperty::Fill:
      if (const auto image = node->GetComponent<Image>()) image->SetFillAmount(value.x);
      break;
    case AnimatedProperty::Active:
      node->SetActive(value.x != 0);
      break;
    case AnimatedProperty::Enabled:
      SetEnabled(*node, component, value.x != 0);
      break;
  }
}

void AnimationEvent::Describe(Fields& fields) {
  fields("time", time);
  fields("operation", operation);
  fields("argument", argument);
}

void AnimationClip::Describe(Fields& fields) {
  fields("length", length);
  fields("loop", loop);
  fields("tracks", tracks);
  fields("events", events);
}

void AnimationClip::AfterLoad() {
  for (const AnimationTrack& track : tracks) {
    for (const AnimationKey& key : track.keys) length = std::max(length, key.time);
  }
  for (const AnimationEvent& event : events) length = std::max(length, event.time.value_or(0));
}

}  // namespace vantor
