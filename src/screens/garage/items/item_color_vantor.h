#pragma once

#include <memory>

#include "foundations/types/sound_getter.h"
#include "ui/items/ui_item.h"
#include "ui/windows/ui_base.h"

namespace vantor {

class Button;
class DataService;
class Image;
class Label;
class Sprite;

// A swatch of one of the selected car's paints. Without a paint it shows its caption.
class ItemColorVantor : public UIBase, public IUIItem {
 public:
  // After the press effect, for an owned paint too.
  Event<ItemColorVantor&, const std::shared_ptr<DataColorVantor>&> OnTriedToBuy;
  Event<const SoundGetter&> OnSoundPlayed;

  // Throws ArgumentNullError without the service.
  void Construct(const Ref<DataService>& dataService, std::shared_ptr<DataColorVantor> color,
                 bool isLeft);
  void UpdateData(std::shared_ptr<DataColorVantor> color, bool isLeft);
  // Makes the paint its car's current one; false when it is already.
  bool TryToChangeColor();

  void PlaySoundOnColor() { OnSoundPlayed.Raise(_soundOnColorChange); }
  void PlaySoundOnBuy() { OnSoundPlayed.Raise(_soundOnColorBuy); }

  // [color, isLeft]
  void Initialize(const ValueList& parameters) override;
  void DestroySelf() override;
  UIItemType ItemType() const override { return UIItemType::ItemColor; }

  void Describe(Fields& fields) override;

 private:
  void Draw(bool isLeft);
  void ClickHandler();

  Ref<Button> _button;
  Ref<Image> _imageBG;
  Ref<Image> _priceIcon;
  Ref<Label> _priceAmount;
  Ref<Image> _imageBorder;
  std::shared_ptr<Sprite> _spriteLeftBGSprite;
  std::shared_ptr<Sprite> _spriteLeftBorderSprite;
  std::shared_ptr<Sprite> _spriteRightBGSprite;
  std::shared_ptr<Sprite> _spriteRightBorderSprite;
  Ref<Node> _images;
  Ref<Node> _texts;
  // Marks a paint that is not owned yet.
  Ref<Image> _ads;
  Ref<Image> _current;
  SoundGetter _soundOnColorChange;
  SoundGetter _soundOnColorBuy;

  Ref<DataService> _dataService;
  std::shared_ptr<DataColorVantor> _color;

  Subscription _clicked;
};

}  // namespace vantor
