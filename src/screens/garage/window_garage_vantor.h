#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/cars/data_unit_vantor.h"
#include "ui/controls/tab_navigator.h"
#include "ui/controls/tab_values_id_container.h"
#include "ui/windows/window.h"

namespace vantor {

class HorizontalScrollSnapRefactor;
class Image;
class Label;
class PanelGridPaginator;
class UIDragInput;

// The garage: the selected car on its stand, with its paints and stats, above the cards of one
// rarity.
class WindowGarageVantor : public Window {
 public:
  static constexpr int32_t kRarityCount = 5;

  Event<int32_t> OnRarityClicked;
  Event<> OnUpgradeClicked;
  Event<> OnBuyCaseClicked;
  Event<> OnButtonsStatesUpdated;

  std::unique_ptr<WindowPresenter> GetPresenter() override;

  // For the layout's controls.
  void FilterItems(int32_t rarity) { OnRarityClicked.Raise(rarity); }
  void UpdateButtonsState();
  void OnReturnWarning() {}

  void TryToSetPriceText(const std::shared_ptr<IPrice>& price);
  void SetButtonBuyActive(bool isActive);
  void SetVIPState(bool isVip);
  void UpdateUpgradePlace(const DataUnitVantor* car, bool canUpgrade, bool canPay);
  void SetUpgradableRectActive(bool isActive);
  void SetTitlesOnUnitsChanged(const std::string& key, const DataUnitVantor& car);
  void UpdateTabsWarnings(const RarityMarks& warnings, const RarityMarks& upgradables);

  void Describe(Fields& fields) override;

  // The parts of the layout that the presenter fills or wires up. With the cheat, the upgrade
  // button opens its page at once and for nothing.
  bool cheat = false;
  std::optional<TabNavigator> tabs;
  TabValuesIDContainer tabValues;
  Ref<PanelGridPaginator> gridPaginator;
  Ref<HorizontalScrollSnapRefactor> horizontalScroll;
  std::vector<Ref<UIDragInput>> dragInputs;
  std::vector<Ref<Image>> starsGrades;
  std::string legendaryStringKey = "label_legendary_";
  Ref<Node> colorsLeftParent;
  Ref<Node> colorsRightParent;
  Ref<Node> colorsNewCaption;
  Ref<Node> colorsObject;
  Ref<Node> rootHideItems;
  Ref<Node> rootShownItems;
  Ref<Node> charactersPlacer;
  Page pageLevelUp = Page::Upgrade;

 protected:
  void HandleWake() override;
  void HandleStart() override;

 private:
  Ref<Button> _buttonBuy;
  Ref<Button> _splashCloseButton;
  Ref<RectTransform> _rectUpgradable;
  Ref<Label> _title;
  Ref<Label> _titleCarName;
  Ref<Label> _priceText;
  std::vector<Ref<RectTransform>> _rectsVIPPlacers;
  Ref<Node> _buttonsParent;
  Ref<Button> _buttonUpgrade;
  Ref<Label> _textUpgradePrice;
  Ref<RectTransform> _rectUpgradeButton;
  Ref<Image> _imageUpgradeBG;
  Color _colorUpgradeAvailable = kWhite;
  Color _colorUpgradeLocked{0.5f, 0.5f, 0.5f, 1};
  Ref<RectTransform> _rectMaxGrade;

  Subscriptions _clicks;
};

}  // namespace vantor
