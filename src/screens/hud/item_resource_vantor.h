#pragma once

#include <memory>
#include <string>

#include "ui/items/ui_item.h"
#include "ui/windows/ui_base.h"

namespace vantor {

class Image;
class KzView;
class Sprite;

// One of the keys that a loot box costs, shown as held or missing.
class ItemResourceVantor : public UIBase, public IUIItem {
 public:
  // An empty path keeps that sprite.
  void UpdateData(const std::string& onPath, const std::string& offPath, bool state);
  void SetState(bool state);

  // Both take [onPath, offPath, state].
  void Construct(const ValueList& parameters) { Initialize(parameters); }
  void Initialize(const ValueList& parameters) override;
  void DestroySelf() override;
  UIItemType ItemType() const override { return UIItemType::ItemResource; }
  std::string Description() const;

  void Describe(Fields& fields) override;

 protected:
  void HandleEnable() override;

 private:
  Ref<Image> _icon;
  Ref<KzView> _view;
  std::shared_ptr<Sprite> _spriteOn;
  std::shared_ptr<Sprite> _spriteOff;
  bool _state = false;
};

}  // namespace vantor
