#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vantor {

class Fields;
class Graphic;
class Image;
class Label;
class Node;
class RectTransform;
class Sprite;
class Texture;

enum class WidgetAnimation { None, Typing, Alpha, Scale, Rotation, ValueIncrement, Fill };
VANTOR_ENUM(WidgetAnimation, None, Typing, Alpha, Scale, Rotation, ValueIncrement, Fill);

// One image or label of a view. An operation meant for the other kind warns and changes nothing.
class KzWidget {
 public:
  static constexpr int32_t DEFAULT_ANIMATION_SPEED = 10;
  static constexpr float DEFAULT_ANIMATION_TIME = 0.5f;

  KzWidget() = default;
  explicit KzWidget(const Ref<vantor::Image>& image) : _image(image) {}
  explicit KzWidget(const Ref<Label>& text) : _text(text) {}

  Ref<Graphic> Widget() const;
  // That of the graphic's node; empty without a graphic.
  std::string Name() const;
  bool IsText() const { return static_cast<bool>(_text); }
  bool IsImage() const { return static_cast<bool>(_image); }
  RectTransform& Rect() const;
  Node& Transform() const;

  // The canvas has one kind of label, which is both the plain and the rich one.
  const Ref<Label>& Text() const { return _text; }
  const Ref<Label>& TextRich() const { return _text; }
  void SetTextRich(const Ref<Label>& text) { _text = text; }
  const Ref<vantor::Image>& Image() const { return _image; }
  void SetImage(const Ref<vantor::Image>& image) { _image = image; }

  WidgetAnimation Anim() const { return _anim; }
  void SetAnim(WidgetAnimation anim) { _anim = anim; }
  int32_t Speed() const { return _animSpeed; }
  void SetSpeed(int32_t speed) { _animSpeed = speed; }
  // Takes the default time when there is neither a time nor a speed.
  float Time();
  void SetTime(float time) { _animTime = time; }
  bool AlwaysAnimate() const { return _alwaysAnimate; }
  void SetAlwaysAnimate(bool alwaysAnimate) { _alwaysAnimate = alwaysAnimate; }

  // SetText only stores the text as the key; SetTextDirect shows it.
  const std::string& Key() const { return _key; }
  void SetKey(std::string key) { _key = std::move(key); }
  void SetText(std::string text);
  void SetTextDirect(std::string text);
  std::string TextValue() const;
  int32_t ValueIncrement() const { return _valueIncrement; }
  void SetValueIncrement(int32_t value);

  void SetImage(std::shared_ptr<Sprite> sprite, bool setNativeSize);
  void SetImage(std::shared_ptr<Texture> texture, bool setNativeSize);
  // From the bytes of a PNG file.
  void SetImage(std::span<const std::byte> bytes, bool setNativeSize);
  // One of the element icons; an unknown name changes nothing.
  void SetImage(const std::string& spriteName, bool setNativeSize);

  vantor::Color Color() const;
  void SetColor(vantor::Color color, bool withAlpha = true);
  float Alpha() const;
  void SetAlpha(float alpha);

  // 0 unless the image is a filled one. SetFill only stores the value; SetFillDirect shows it.
  float Fill() const;
  void SetFill(float fill) { _animValueF = fill; }
  void SetFillDirect(float fill);

  // Size and scale never go below 0.
  Vec2 Size() const;
  void SetSize(Vec2 size, bool relative = false);
  Vec3 Scale() const;
  void SetScale(Vec2 scale, bool relative = false);

  // Reads the local position, but writes the anchored one, at depth 0.
  Vec3 Position() const;
  void SetPos(Vec2 pos, bool relative = false);
  void SetXPos(float x, bool relative = false);
  void SetYPos(float y, bool relative = false);

  // Reads the world angles, but writes the local ones.
  Vec3 Rotation() const;
  void SetRot(Vec3 rot, bool relative = false);

  void Describe(Fields& fields);

 private:
  void CountTypingStep();
  // True when the step completes a round of that many.
  bool CountStep(int32_t pace);

  Ref<Label> _text;
  Ref<vantor::Image> _image;
  std::string _key;
  int32_t _soundVar = 0;
  int32_t _animSpeed = 0;
  float _animTime = 0;
  int32_t _animationSteps = 0;
  int32_t _counter = 0;
  float _animValueF = 0;
  WidgetAnimation _anim = WidgetAnimation::None;
  bool _alwaysAnimate = false;
  int32_t _valueIncrement = 0;
};

using WidgetList = std::vector<std::shared_ptr<KzWidget>>;

}  // namespace vantor
