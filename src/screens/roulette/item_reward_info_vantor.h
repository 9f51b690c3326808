#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "ui/items/ui_item.h"
#include "ui/windows/ui_base.h"

namespace vantor {

class DataService;
class Image;
class IPrice;
class KzView;
class Label;

// One card of the roulette's strip. It is dimmed except while it is under the arrow.
class ItemRewardInfoVantor : public UIBase, public IUIItem {
 public:
  // Throws ArgumentNullError without the data service.
  void Construct(const Ref<DataService>& dataService, const std::shared_ptr<IPrice>& reward,
                 const Ref<Node>& arrow, int32_t index);
  // Hides the card when there is no reward.
  void UpdateData(const std::shared_ptr<IPrice>& reward, const Ref<Node>& arrow, int32_t index);
  const std::shared_ptr<IPrice>& Reward() const { return _reward; }

  // [reward, arrow, index]
  void Initialize(const ValueList& parameters) override;
  void DestroySelf() override;
  UIItemType ItemType() const override { return UIItemType::ItemRewardInfo; }
  std::string Description() const;

  void Describe(Fields& fields) override;

  // Once after each update, when the card's leading edge reaches the arrow.
  Event<> OnArrowCrossed;

 protected:
  void HandleEnable() override;
  void HandleDisable() override;

 private:
  bool IsVIP() const;
  void SetLit(bool isLit);
  bool IsArrowBefore(const Ref<Node>& edge) const;
  Task<> WatchArrow();

  Color _activeColor = kWhite;
  Color _disabledColor{0.5f, 0.5f, 0.5f, 1};
  Ref<Image> _icon;
  Ref<Image> _bg;
  Ref<Label> _type;
  Ref<Node> _separatorStartTrs;
  Ref<Node> _separatorEndTrs;
  std::vector<Ref<Node>> _rectsVIPPlacers;
  Ref<KzView> _view;

  Ref<DataService> _dataService;
  std::shared_ptr<IPrice> _reward;
  Ref<Node> _arrowTrs;
  Ref<KzView> _arrowAnimation;
  TaskHandle _arrowWatch;
};

}  // namespace vantor
