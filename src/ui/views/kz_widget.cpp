/*
 * Drives one label or image through a common set of calls for text, sprite, colour, size, scale,
 * position and rotation. Calls that suit both kinds go through Widget(), which picks the graphic;
 * the others check the kind first. Speed and time together set the pace of text steps, and
 * CountStep keeps the running count in _soundVar, which typing and number changes share.
 */
#include "ui/views/kz_widget.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "foundations/tools/kz_debug.h"
#include "foundations/tools/kz_scene.h"
#include "ui/views/kz_tweenable.h"

namespace vantor {

namespace {

constexpr int32_t kTypingTicksPerSecond = 5;

}  // namespace

// The label wins when both are set, and the result is null when neither is. Name() allows for
// that, but Rect(), Transform() and the colour calls dereference the result, so they need a
// graphic.
Ref<Graphic> KzWidget::Widget() const {
  if (_text) return _text;
  return _image;
}

std::string KzWidget::Name() const { return Widget() ? Transform().Name() : ""; }

RectTransform& KzWidget::Rect() const { return Widget()->GetRect(); }

Node& KzWidget::Transform() const { return Widget()->GetNode(); }

// Writes the default into the field, so a later Time() returns it too. With a speed set and no
// time it returns 0, which callers take to mean that speed sets the pace.
float KzWidget::Time() {
  if (_animTime == 0 && _animSpeed == 0) _animTime = DEFAULT_ANIMATION_TIME;
  return _animTime;
}

void KzWidget::SetText(std::string text) {
  if (!IsText()) {
    return KzDebug::Warning(DebugType::Widget,
                            "Cannot set text '{0}' for widget of type Image ('{1}')", text, Name());
  }
  _key = std::move(text);
}

void KzWidget::SetTextDirect(std::string text) {
  if (!IsText()) return;
  // Must run before the label changes, because it compares the new length with the shown one. Text
  // that shrinks or keeps its length counts no step.
  if (_anim == WidgetAnimation::Typing && CharacterCount(text) > CharacterCount(_text->Text())) {
    CountTypingStep();
  }
  _text->SetText(std::move(text));
}

std::string KzWidget::TextValue() const {
  return IsText() ? _text->Text() : "component is not of type Text";
}

void KzWidget::SetValueIncrement(int32_t value) {
  if (value != _valueIncrement) {
    // A time restarts the count. Time() is 0 only when a speed is set, and then the speed gives
    // the pace: 30 / 10 makes rounds of 3.
    if (Time() != 0) {
      _soundVar = 0;
    } else {
      CountStep(_animSpeed / DEFAULT_ANIMATION_SPEED);
    }
  }
  _valueIncrement = value;
  SetTextDirect(std::to_string(value));
}

void KzWidget::SetImage(std::shared_ptr<Sprite> sprite, bool setNativeSize) {
  if (!IsImage()) {
    return KzDebug::Warning(DebugType::Widget,
                            "Cannot set sprite '{0}' for widget of type Text ('{1}')",
                            sprite ? sprite->Name() : "", Name());
  }
  _image->SetSprite(std::move(sprite));
  // Comes after the sprite is set, so that the size is taken from the new one.
  if (setNativeSize) _image->SetNativeSize();
}

void KzWidget::SetImage(std::shared_ptr<Texture> texture, bool setNativeSize) {
  SetImage(Sprite::FromTexture(std::move(texture)), setNativeSize);
}

void KzWidget::SetImage(std::span<const std::byte> bytes, bool setNativeSize) {
  SetImage(Sprite::FromBytes({reinterpret_cast<const char*>(bytes.data()), bytes.size()}),
           setNativeSize);
}

void KzWidget::SetImage(const std::string& spriteName, bool setNativeSize) {
  if (auto sprite = KzToolBox::LoadSprite(spriteName)) SetImage(std::move(sprite), setNativeSize);
}

Color KzWidget::Color() const { return Widget()->GetColor(); }

void KzWidget::SetColor(vantor::Color color, bool withAlpha) {
  // Without withAlpha the graphic keeps its present alpha and takes only the other channels.
  Widget()->SetColor(withAlpha ? color : color.WithAlpha(Alpha()));
}

float KzWidget::Alpha() const { return Widget()->Alpha(); }

void KzWidget::SetAlpha(float alpha) { Widget()->SetAlpha(alpha); }

float KzWidget::Fill() const {
  return IsImage() && _image->Type() == ImageType::Filled ? _image->FillAmount() : 0;
}

void KzWidget::SetFillDirect(float fill) {
  if (!IsImage()) {
    return KzDebug::Warning(DebugType::Widget,
                            "Cannot set fill {0} for widget of type Text ('{1}')", fill, Name());
  }
  // Both checks come before the write, so a label or an image of another type keeps its state.
  if (_image->Type() != ImageType::Filled) {
    return KzDebug::Warning(DebugType::Widget, "Cannot set fill {0} for Image of type {1} ('{2}')",
                            fill, _image->Type(), Name());
  }
  _image->SetFillAmount(fill);
}

Vec2 KzWidget::Size() const { return Rect().SizeDelta(); }

void KzWidget::SetSize(Vec2 size, bool relative) {
  // The clamp follows the addition: a size of (100, 50) changed by (-120, 10) becomes (0, 60).
  Rect().SetSizeDelta(glm::max(relative ? Size() + size : size, 0.0f));
}

Vec3 KzWidget::Scale() const { return Transform().LocalScale(); }

void KzWidget::SetScale(Vec2 scale, bool relative) {
  // Depth scale is set to 1 on each call, whatever it was before.
  Transform().SetLocalScale({glm::max(relative ? Vec2(Scale()) + scale : scale, 0.0f), 1});
}

Vec3 KzWidget::Position() const { return Transform().LocalPosition(); }

void KzWidget::SetPos(Vec2 pos, bool relative) {
  SetAnchoredPosition3D(Rect(), {relative ? Rect().AnchoredPosition() + pos : pos, 0});
}

void KzWidget::SetXPos(float x, bool relative) {
  // A relative move adds 0 on the other axis; an absolute one passes back that axis's current
  // anchored value. Either way y stays put.
  SetPos({x, relative ? 0 : Rect().AnchoredPosition().y}, relative);
}

void KzWidget::SetYPos(float y, bool relative) {
  SetPos({relative ? 0 : Rect().AnchoredPosition().x, y}, relative);
}

Vec3 KzWidget::Rotation() const { return Transform().EulerAngles(); }

void KzWidget::SetRot(Vec3 rot, bool relative) {
  Transform().SetLocalEulerAngles(relative ? Rotation() + rot : rot);
}

void KzWidget::Describe(Fields& fields) {
  fields("text", _text);
  fields("image", _image);
  fields("animSpeed", _animSpeed);
  fields("animTime", _animTime);
  fields("animationSteps", _animationSteps);
  fields("Anim", _anim);
  fields("AlwaysAnimate", _alwaysAnimate);
}

void KzWidget::CountTypingStep() {
  // A speed of 30 gives 30 / 10 = 3, while a speed below 10 gives 0 by integer division. Without a
  // speed, 60 steps over 2 seconds give 30 / 5 = 6. Time() puts in its default when both are 0,
  // which keeps this divisor from being 0.
  const int32_t pace = _animSpeed != 0 ? _animSpeed / DEFAULT_ANIMATION_SPEED
                                       : Truncate(static_cast<float>(_animationSteps) / Time()) /
                                             kTypingTicksPerSecond;
  if (CountStep(pace)) ++_counter;
}

bool KzWidget::CountStep(int32_t pace) {
  // With a pace of 3, calls return false, false, true, and then the round starts again. A pace of
  // 1 or less completes a round on each call.
  if (++_soundVar < pace) return false;
  _soundVar = 0;
  return true;
}

}  // namespace vantor
