/*
 * Draws one car's card and passes on its events. Construct binds the car and draws it, HandleStart
 * connects the buttons, and HandleDestroy lets go of both. When the car's data changes, the card
 * does not redraw itself but raises OnUnitDataChanged, and the listener answers with UpdateState.
 */
#include "screens/garage/items/item_unit_vantor.h"

#include "data/cars/data_unit_vantor.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/rich_text.h"
#include "foundations/extensions/service_extensions.h"
#include "screens/garage/car_display.h"
#include "ui/colors/color_scheme_config.h"
#include "ui/tweens/tween_extensions.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ItemUnitVantor);

using CarDisplay::Show;

void ItemUnitVantor::Construct(std::shared_ptr<DataUnitVantor> unit, bool levelUpAvailable) {
  _dataUnit = ThrowIfNull(std::move(unit));
  _unitChanged = _dataUnit->OnChangedItem.Add([this] { OnUnitDataChanged.Raise(*this); });
  UpdateState(levelUpAvailable);
  UpdateData();
}

void ItemUnitVantor::UpdateState(bool levelUpAvailable) {
  const DataUnitVantor& car = Require(_dataUnit);
  const auto color = car.Colors()->Current();
  // Without a current colour the whole card stays as it was, marks and buttons included.
  if (!color) return;
  if (!color->Reference()) {
    return Log::Error(ExtensionMethods::Color("Color reference is empty!", LogColor::kRed));
  }

  const auto definition = car.Reference();
  // A car that is not owned cannot be selected, as its main button takes no taps.
  _buttonMain->SetEnabled(car.Bought());
  _icon->SetSprite(car.Bought() ? color->Reference()->GetSprite()
                                : definition->GetSprite({"lock"}));
  Show(_check, car.IsCurrent());
  // The car in use shows no warning, even while its data still carries one.
  Show(_rectNewWarning, car.HasWarning() && !car.IsCurrent());

  _locked->SetActive(!car.Bought());
  Show(_buttonAds, !car.Bought() && definition->Page() == PageUnlock::Ads);
  // Counts the ads still to watch: with 5 needed and 2 watched it reads "X3".
  _adsCount->SetText("X" + std::to_string(definition->AdsCount() - car.AdsCount()));

  // Cards matter while an owned car can still gain a grade. The upgrade mark also needs
  // levelUpAvailable.
  const bool canGrow = car.Bought() && !car.MaxGrade();
  Show(_rectUpgradeavAilable, canGrow && levelUpAvailable);
  CarDisplay::ShowCards(_textCardsProgress, _imageCardsProgress, car);
  Show(_rectCards, canGrow);
  Show(_rectMaxGrade, car.MaxGrade());
}

void ItemUnitVantor::UpdateData() {
  const DataUnitVantor& car = Require(_dataUnit);
  const std::string tint = CarDisplay::RarityKey(_legendaryKey, car) + "_bg";
  // The default colour is handed over as the fallback for a key the scheme lacks.
  _bg->SetColor(ColorScheme->GetColor(tint, _defaultColorBG));
  GetNode().SetName("[ItemUnit] " + car.ReferenceId());
  CarDisplay::ShowAll(_rectsVIPPlacers, CarDisplay::IsVip(car));
}

void ItemUnitVantor::DestroySelf() { Destroy(&GetNode()); }

void ItemUnitVantor::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("rectUpgradeavAilable", _rectUpgradeavAilable);
  fields("rectNewWarning", _rectNewWarning);
  fields("icon", _icon);
  fields("check", _check);
  fields("bg", _bg);
  fields("imageCardsProgress", _imageCardsProgress);
  fields("defaultColorBG", _defaultColorBG);
  fields("legendaryKey", _legendaryKey);
  fields("locked", _locked);
  fields("buttonAds", _buttonAds);
  fields("buttonMain", _buttonMain);
  fields("adsCount", _adsCount);
  fields("textCardsProgress", _textCardsProgress);
  fields("rectsVIPPlacers", _rectsVIPPlacers);
  fields("rectCards", _rectCards);
  fields("rectMaxGrade", _rectMaxGrade);
}

void ItemUnitVantor::HandleStart() {
  // Reads _dataUnit at the tap, so the event carries the car bound by then.
  _clicks += _buttonAds->OnClick.Add([this] { OnAdsClick.Raise(_dataUnit); });
  _clicks += _buttonMain->OnClick.Add(this, &ItemUnitVantor::MainClickHandler);
}

void ItemUnitVantor::HandleDestroy() {
  // The car is shared and may outlive the card, while this handler holds a bare pointer to the
  // card.
  _unitChanged = {};
  _clicks.Clear();
}

void ItemUnitVantor::MainClickHandler() {
  // Cleared before the event, so that a listener redrawing the card sees the warning gone.
  Require(_dataUnit).SetHasWarning(false);
  // Given no callback: the selection is raised at once, without waiting for the effect.
  TweenExtensions::TweenScale(&_buttonMain->GetNode(), {});
  OnUnitSelected.Raise(*this);
}

}  // namespace vantor
