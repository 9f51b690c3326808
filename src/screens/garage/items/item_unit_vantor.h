/*
 * Declares a view that holds one shared car and turns its changes and the player's taps into
 * events. What a tap leads to is left to the listeners.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "ui/items/ui_item.h"
#include "ui/windows/ui_base.h"

namespace vantor {

class Button;
class DataUnitVantor;
class Image;
class Label;

// One car's card in the garage: its picture, its lock or its progress, and its marks.
class ItemUnitVantor : public UIBase, public IUIItem {
 public:
  // Carries the car and not the card, so a listener can keep hold of the car while an ad runs.
  Event<const std::shared_ptr<DataUnitVantor>&> OnAdsClick;
  Event<ItemUnitVantor&> OnUnitSelected;
  // Asks the listener for UpdateState, because the card does not store whether a level-up is
  // available.
  Event<ItemUnitVantor&> OnUnitDataChanged;

  void Construct(std::shared_ptr<DataUnitVantor> unit, bool levelUpAvailable);
  const std::shared_ptr<DataUnitVantor>& DataUnit() const { return _dataUnit; }

  // What changes with play, and what follows from the car's definition.
  void UpdateState(bool levelUpAvailable);
  void UpdateData();

  // Does nothing: a card gets its car through Construct.
  void Initialize(const ValueList&) override {}
  void DestroySelf() override;
  UIItemType ItemType() const override { return UIItemType::ItemUnit; }

  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override;
  void HandleDestroy() override;

 private:
  void MainClickHandler();

  Ref<RectTransform> _rectUpgradeavAilable;
  Ref<RectTransform> _rectNewWarning;
  Ref<Image> _icon;
  Ref<Image> _check;
  Ref<Image> _bg;
  Ref<Image> _imageCardsProgress;
  Color _defaultColorBG{0.5f, 0.5f, 0.5f, 1};
  std::string _legendaryKey = "label_legendary_";
  Ref<Node> _locked;
  Ref<Button> _buttonAds;
  Ref<Button> _buttonMain;
  Ref<Label> _adsCount;
  Ref<Label> _textCardsProgress;
  std::vector<Ref<RectTransform>> _rectsVIPPlacers;
  Ref<RectTransform> _rectCards;
  Ref<RectTransform> _rectMaxGrade;

  // Null until Construct, which must come before UpdateState, UpdateData and any tap on the main
  // button.
  std::shared_ptr<DataUnitVantor> _dataUnit;

  Subscription _unitChanged;
  Subscriptions _clicks;
};

}  // namespace vantor
