#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ui/windows/window_presenter.h"

namespace vantor {

class DataUnitVantor;
class ItemCharacterViewVantor;
class ItemColorVantor;
class ItemUnitVantor;
class ItemsColorPresenter;
class ItemsUnitPresenter;
class Node;
class WindowGarageVantor;

// Which card of a rarity is brought into view.
enum class ScrollDirection { none, first, current, last };

// The garage's logic. Cards, swatches and stat rows are made as they are first needed, and kept.
class WindowGaragePresenter : public WindowPresenter {
 public:
  explicit WindowGaragePresenter(const Ref<WindowGarageVantor>& view);
  ~WindowGaragePresenter() override;

  void AfterShow(const ValueList& parameters) override;
  void AfterHide() override;
  void Dispose() override;

 private:
  using Cards = std::vector<Ref<ItemUnitVantor>>;
  using Step = void (WindowGaragePresenter::*)();

  void Subscribe();
  void ConstructControls();
  Task<> Prepare();
  void CreateItemPresenters();
  void EndVisit();

  // Cards and tabs.
  void CreateCards();
  void SelectRarity(int32_t rarity, ScrollDirection direction);
  void SelectRarityTab(int32_t rarity);
  void MoveToRarity(int32_t rarity, ScrollDirection direction);
  void RarityClickedHandler(int32_t rarity);
  void ScrollToNextHandler();
  void ScrollToPreHandler();
  int32_t CurrentCardPosition() const;
  int32_t ScrollTarget(ScrollDirection direction) const;
  void UpdateWarnings();

  // The selected car.
  void UnitSelectedHandler(const std::shared_ptr<DataUnitVantor>& unit);
  void OnChangeSelectedUnit(std::shared_ptr<DataUnitVantor> unit);
  void UpdateUpgradePlace();
  void UpdateCharacters();
  void UpdateColors();
  Ref<ItemColorVantor> CreateSwatch(const Ref<Node>& parent);

  // Purchases.
  void UpdateLootBoxButton();
  void BuyCaseClickedHandler();
  void OpenLootBox();
  void UpgradeClickedHandler();
  void ShowUpgradeWarning();
  void LevelUp();
  void OpenUpgradePage();
  // Runs the step after an interstitial, or at once when none is due.
  void AfterAdBreak(const std::string& reason, Step step);

  Ref<WindowGarageVantor> _view;

  Cards _uiUnitItems;
  std::map<int64_t, Cards> _itemsByRarity;
  Cards _currentUnits;
  // The rarity whose tab is selected.
  int32_t _lastRare = -1;
  std::shared_ptr<DataUnitVantor> _selecteUnit;
  std::vector<Ref<ItemColorVantor>> _itemsColors;
  Ref<ItemColorVantor> _textColorItem;
  std::vector<Ref<ItemCharacterViewVantor>> _itemsSettings;

  // The next change of car also selects its tab.
  bool _requireScroll = false;
  // This visit has had its chance of an ad.
  bool _noAdsOnClose = false;

  std::unique_ptr<ItemsUnitPresenter> _unitPresenter;
  std::unique_ptr<ItemsColorPresenter> _colorsPresenter;

  Subscriptions _subscriptions;
  Subscriptions _moneyChanges;
  Subscription _colorsChanged;
  TaskScope _showing;
};

}  // namespace vantor
