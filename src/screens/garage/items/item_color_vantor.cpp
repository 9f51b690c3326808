/*
 * Binds a swatch to one paint of a car, draws it from the paint's data, and reports a tap once the
 * press effect has ended. It buys nothing itself: the listener of OnTriedToBuy decides, then calls
 * TryToChangeColor to put the paint on the car. A bound paint shows the images node, and a missing
 * one the texts node.
 */
#include "screens/garage/items/item_color_vantor.h"

#include "data/cars/data_color_vantor.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/extensions/typed_reads.h"
#include "screens/garage/car_display.h"
#include "services/saves/data_service.h"
#include "ui/tweens/tween_extensions.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ItemColorVantor);

void ItemColorVantor::Construct(const Ref<DataService>& dataService,
                                std::shared_ptr<DataColorVantor> color, bool isLeft) {
  _dataService = ThrowIfNull(dataService);
  UpdateData(std::move(color), isLeft);
  _clicked = _button->OnClick.Add(this, &ItemColorVantor::ClickHandler);
}

// Can be called again to bind another paint. The click handler reads _color at the time of the
// tap, so it needs no new subscription.
void ItemColorVantor::UpdateData(std::shared_ptr<DataColorVantor> color, bool isLeft) {
  _color = std::move(color);
  if (_color) {
    Draw(isLeft);
  } else {
    Log::Error("Try select empty unit");
  }
  // The two nodes are opposites, so one of them is active after each update.
  _images->SetActive(_color != nullptr);
  _texts->SetActive(_color == nullptr);
}

bool ItemColorVantor::TryToChangeColor() {
  const Ref<DataColorsVantor> colors = Require(_color).DataCollection();
  // Compares pointers: the paint counts as current when it is the same object, not one with equal
  // values.
  if (colors->Current() == _color) return false;

  // A copy, since the change has this swatch bound afresh.
  colors->SetCurrent(std::shared_ptr(_color));
  return true;
}

void ItemColorVantor::Initialize(const ValueList& parameters) {
  using ExtensionMethods::Get;
  UpdateData(Get<std::shared_ptr<DataColorVantor>>(parameters), Get<bool>(parameters));
}

void ItemColorVantor::DestroySelf() { Destroy(&GetNode()); }

void ItemColorVantor::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("button", _button);
  fields("imageBG", _imageBG);
  fields("priceIcon", _priceIcon);
  fields("priceAmount", _priceAmount);
  fields("imageBorder", _imageBorder);
  fields("spriteLeftBGSprite", _spriteLeftBGSprite);
  fields("spriteLeftBorderSprite", _spriteLeftBorderSprite);
  fields("spriteRightBGSprite", _spriteRightBGSprite);
  fields("spriteRightBorderSprite", _spriteRightBorderSprite);
  fields("images", _images);
  fields("texts", _texts);
  fields("ads", _ads);
  fields("current", _current);
  fields("soundOnColorChange", _soundOnColorChange);
  fields("soundOnColorBuy", _soundOnColorBuy);
  fields.Operation("PlaySoundOnColor", [this] { PlaySoundOnColor(); });
  fields.Operation("PlaySoundOnBuy", [this] { PlaySoundOnBuy(); });
}

// Needs a bound paint, which UpdateData checks before calling.
void ItemColorVantor::Draw(bool isLeft) {
  const auto definition = ThrowIfNull(_color->Reference());
  _imageBG->SetColor(definition->Color());
  _imageBG->SetSprite(isLeft ? _spriteLeftBGSprite : _spriteRightBGSprite);
  _imageBorder->SetSprite(isLeft ? _spriteLeftBorderSprite : _spriteRightBorderSprite);
  CarDisplay::Show(_current, _color->IsCurrent());

  const bool isForSale = !_color->Available();
  // The price is read for owned paints too and then hidden, so each definition must have one.
  _priceAmount->SetText(Require(definition->Price()).GetAmountString());
  CarDisplay::Show(_ads, isForSale);
  CarDisplay::Show(_priceAmount, isForSale);
  CarDisplay::Show(_priceIcon, isForSale);
}

void ItemColorVantor::ClickHandler() {
  if (!_color) return;
  // The paint is captured by value. Listeners get a reference to that copy, which stays valid even
  // when their work binds this swatch to another paint.
  TweenExtensions::TweenScale(&GetNode(), [self = Ref(this), color = _color] {
    // A second finger may have chosen another car since.
    if (self && self->_color == color) self->OnTriedToBuy.Raise(*self, color);
  });
}

}  // namespace vantor
