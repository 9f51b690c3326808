/*
 * Runs the garage: car cards by rarity, the chosen car's stats, colours and upgrades, and the loot
 * box purchase. Showing the window starts Prepare, which waits for the car data, makes the cards
 * if there are none yet and selects the current car. OnChangeSelectedUnit then refreshes what
 * depends on the car, while money changes refresh what can be afforded. The chosen car, the shown
 * cards and their rarity are kept between handlers, and cards, stat rows and swatches are reused.
 * Purchases pass through AfterAdBreak, which runs the next step after a warning and perhaps an ad.
 */
#include "screens/garage/window_garage_presenter.h"

#include <algorithm>

#include "audio/sound_containers_service.h"
#include "data/cars/data_units_vantor.h"
#include "data/loot/data_loot_box_universal.h"
#include "data/values/data_resource.h"
#include "engine/core/log.h"
#include "foundations/extensions/rich_text.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/resources_loader_service.h"
#include "integrations/analytics/analytics_sender.h"
#include "road/player/player_service.h"
#include "screens/garage/car_display.h"
#include "screens/garage/items/item_character_view_vantor.h"
#include "screens/garage/items/item_color_vantor.h"
#include "screens/garage/items/item_unit_vantor.h"
#include "screens/garage/items/items_color_presenter.h"
#include "screens/garage/items/items_unit_presenter.h"
#include "screens/garage/preview/unit_preview.h"
#include "screens/garage/purchase_notices.h"
#include "screens/garage/window_garage_vantor.h"
#include "screens/windows_service.h"
#include "services/saves/data_service.h"
#include "services/upgradable_items_service.h"
#include "services/warnings/warning_service.h"
#include "ui/buttons/click_helpers.h"
#include "ui/controls/ui_drag_input.h"
#include "ui/grids/horizontal_scroll_snap_refactor.h"
#include "ui/grids/panel_grid_paginator.h"
#include "ui/items/items_factory.h"
#include "ui/windows/ui_main.h"

namespace vantor {

using CarDisplay::Show;

namespace {

constexpr char kCardTemplate[] = "UI/Items/ItemType/ItemUnitVantor";
constexpr char kPlacement[] = "garage";
constexpr char kDragKey[] = "garage";
// The highest rarity is reached by its tab alone.
constexpr int32_t kLastSwipedRarity = 3;

void MoveCard(const Ref<ItemUnitVantor>& card, const Ref<Node>& parent, bool isShown) {
  if (!card) return;
  card->GetNode().SetParent(parent, Keep::Local);
  Show(card, isShown);
}

// A window can list only the controls of its own layout, and a card comes later.
void ConstructClickHelpers(const Node& card) {
  // Inactive controls are included because one that is hidden now would otherwise lack its service
  // when it is shown later.
  constexpr Search kAll = Search::IncludeInactive;
  for (const auto& lock : card.GetComponentsInChildren<UIButtonLockClick>(kAll)) {
    lock->Construct(WindowPresenter::WindowsService);
  }
  for (const auto& sound : card.GetComponentsInChildren<UIButtonClickSound>(kAll)) {
    sound->Construct(WindowPresenter::SoundContainersService);
  }
}

}  // namespace

WindowGaragePresenter::WindowGaragePresenter(const Ref<WindowGarageVantor>& view)
    : WindowPresenter(view), _view(view) {
  Subscribe();
  ConstructControls();
}

// Destroying the item presenters through unique_ptr needs their complete types, which are included
// here.
WindowGaragePresenter::~WindowGaragePresenter() = default;

void WindowGaragePresenter::AfterShow(const ValueList& parameters) {
  WindowPresenter::AfterShow(parameters);
  // Makes the first selection of this visit go to the car's rarity even if that rarity was the
  // last one open.
  _requireScroll = true;
  _noAdsOnClose = false;
  WindowsService->HideBanner();
  // The lock outlasts the window's hiding: it is lifted when the view's close animation has
  // completed, in the handler set by Subscribe.
  WindowsService->SetBannerLocked(true);
  AnalyticsSender->OnGarageTap("opened", "tap");
  _showing.Restart(Prepare());
}

void WindowGaragePresenter::AfterHide() {
  AnalyticsSender->OnGarageTap("closed", "tap");
  // A visit that has already led to an ad break closes without asking for another ad.
  if (!_noAdsOnClose) WindowsService->RequestInter("ongarageexit");
  EndVisit();
  WindowPresenter::AfterHide();
}

void WindowGaragePresenter::Dispose() {
  // Handlers are dropped before the item presenters are destroyed, so no event can reach this
  // object halfway through.
  _subscriptions.Clear();
  _colorsChanged = {};
  _unitPresenter.reset();
  _colorsPresenter.reset();
  EndVisit();
  WindowPresenter::Dispose();
}

void WindowGaragePresenter::Subscribe() {
  using Self = WindowGaragePresenter;
  _subscriptions += _view->OnUpgradeClicked.Add(this, &Self::UpgradeClickedHandler);
  _subscriptions += _view->OnButtonsStatesUpdated.Add(this, &Self::UpdateLootBoxButton);
  _subscriptions += _view->OnRarityClicked.Add(this, &Self::RarityClickedHandler);
  _subscriptions += _view->OnBuyCaseClicked.Add(this, &Self::BuyCaseClickedHandler);
  // The banner waits for the end of the animation, so it doesn't come up over a window that is
  // still closing.
  _subscriptions += _view->OnCloseAnimationCompleted.Add([] {
    WindowsService->SetBannerLocked(false);
    WindowsService->RequestBanner();
  });

  _subscriptions += WindowsService->ScrollToPre.Add(this, &Self::ScrollToPreHandler);
  _subscriptions += WindowsService->ScrollToNext.Add(this, &Self::ScrollToNextHandler);
  _subscriptions += WindowsService->DragStarted.Add([](Vec3, const std::string& key) {
    if (key == kDragKey) AnalyticsSender->OnGarageTap("tap_spin", "tap");
  });
  _subscriptions +=
      WindowsService->ItemPriceClick.Add([this](const auto&) { UpdateUpgradePlace(); });
}

// Tabs and paginator are optional in a layout, and are tested wherever they are used. The
// horizontal scroll is not, so each layout must have one.
void WindowGaragePresenter::ConstructControls() {
  if (_view->tabs) _view->tabs->Init(UIMain);
  if (_view->gridPaginator) _view->gridPaginator->Construct(WindowsService);
  _view->horizontalScroll->Construct(SoundContainersService, WindowsService);
  for (const Ref<UIDragInput>& area : _view->dragInputs) area->Construct(WindowsService);
}

Task<> WindowGaragePresenter::Prepare() {
  // The window may open before the car data is there. The steps below read Units without a test
  // and rely on this wait.
  co_await WaitUntil([] { return DataService && DataService->Units(); });

  // The item presenters take references to the services, so they are made after the wait and not
  // in the constructor. They are kept for later visits.
  if (!_unitPresenter) CreateItemPresenters();
  // Clearing first keeps a repeated Prepare from handling each money change twice.
  _moneyChanges.Clear();
  if (const auto& money = DataService->MoneyData()) {
    _moneyChanges += money->OnChangedItem.Add(this, &WindowGaragePresenter::UpdateLootBoxButton);
    _moneyChanges += money->OnChangedItem.Add(this, &WindowGaragePresenter::UpdateUpgradePlace);
    _moneyChanges += money->OnChangedItem.Add(this, &WindowGaragePresenter::UpdateWarnings);
  }

  if (!_unitPresenter->ContainsItems()) CreateCards();
  UpdateLootBoxButton();
  // The cards have to exist by now, since selecting the car also lays out the page of its rarity.
  OnChangeSelectedUnit(DataService->Units()->Current());
  UpdateWarnings();
}

void WindowGaragePresenter::CreateItemPresenters() {
  _unitPresenter = std::make_unique<ItemsUnitPresenter>(*DataService, *WarningService,
                                                        *PlayerService, *AnalyticsSender, *Preview);
  // This runs once for each set of presenters, as Prepare tests _unitPresenter first, so the
  // handler isn't added again on later visits.
  _subscriptions +=
      _unitPresenter->OnUnitSelected.Add(this, &WindowGaragePresenter::UnitSelectedHandler);
  _colorsPresenter = std::make_unique<ItemsColorPresenter>(
      *PlayerService, *AnalyticsSender, *WarningService, *Preview, *SoundContainersService);
}

// Ends what belongs to a single visit. Cancelling Prepare matters when the window is hidden before
// the data arrives: it would otherwise go on to fill a window that nobody sees.
void WindowGaragePresenter::EndVisit() {
  _moneyChanges.Clear();
  _showing.CancelAll();
}

void WindowGaragePresenter::CreateCards() {
  const auto original = ResourcesLoaderService::Load<ItemUnitVantor>(kCardTemplate);
  for (const auto& car : DataService->Units()->RecordsSorted()) {
    const Ref<ItemUnitVantor> card = Instantiate(original, {.parent = _view->rootHideItems});
    // Cards enter each rarity in the order of RecordsSorted. The paginator and CurrentCardPosition
    // both use that order, so a position means the same card to both.
    _itemsByRarity[car->Rare()].push_back(card);
    card->Construct(car, car->LevelUpAvailable());
    ConstructClickHelpers(card->GetNode());
    _unitPresenter->AddItem(card);
    _uiUnitItems.push_back(card);
    // Cards wait hidden under rootHideItems until SelectRarity moves those of one rarity to the
    // page.
    Show(card, false);
  }
}

void WindowGaragePresenter::SelectRarity(int32_t rarity, ScrollDirection direction) {
  // The paginator destroys whatever it finds on its old pages.
  for (const auto& card : _currentUnits) MoveCard(card, _view->rootHideItems, false);
  // A rarity without cards gives an empty page. Looking it up with operator[] instead would add an
  // entry, and the tab loop below counts the entries.
  _currentUnits = _itemsByRarity.contains(rarity) ? _itemsByRarity.at(rarity) : Cards();
  _lastRare = rarity;
  for (const auto& card : _currentUnits) MoveCard(card, _view->rootShownItems, true);

  for (int32_t tab = 0; tab < WindowGarageVantor::kRarityCount; ++tab) {
    // Tabs are enabled by the number of rarities that have cards: with three of them, tabs 0, 1
    // and 2. This relies on rarities running from 0 without a gap.
    _view->tabValues.SetState(tab, tab < std::ssize(_itemsByRarity), true);
  }
  if (!_view->gridPaginator) return;
  // The last argument is false only for a page that opens at the current car, and true for swipes.
  _view->gridPaginator->SetObjects(_currentUnits, ScrollTarget(direction),
                                   direction != ScrollDirection::current);
}

void WindowGaragePresenter::SelectRarityTab(int32_t rarity) {
  if (_view->tabs) _view->tabs->OnSelect.Raise(_view->tabValues.GetID(rarity));
}

void WindowGaragePresenter::MoveToRarity(int32_t rarity, ScrollDirection direction) {
  // The tab goes first, so that SelectRarity settles the position on the page even if the tab's
  // event leads back to RarityClickedHandler.
  SelectRarityTab(rarity);
  SelectRarity(rarity, direction);
}

void WindowGaragePresenter::RarityClickedHandler(int32_t rarity) {
  // A tap on the open tab leaves the page and its scroll position alone and just refreshes the
  // marks.
  if (rarity == _lastRare) return UpdateWarnings();
  SelectRarity(rarity, ScrollDirection::current);
}

void WindowGaragePresenter::ScrollToNextHandler() {
  // Going forward opens the next rarity at its first card, and going back opens the one before at
  // its last, so swiping runs on in one line. From rarity 2 this leads to 3, and from 3 it goes no
  // further.
  if (_lastRare < kLastSwipedRarity) MoveToRarity(_lastRare + 1, ScrollDirection::first);
}

void WindowGaragePresenter::ScrollToPreHandler() {
  if (_lastRare > 0) MoveToRarity(_lastRare - 1, ScrollDirection::last);
}

// 0 when the current car is of another rarity.
int32_t WindowGaragePresenter::CurrentCardPosition() const {
  const auto found = std::ranges::find_if(
      _currentUnits, [](const auto& card) { return card && card->DataUnit()->IsCurrent(); });
  return found == _currentUnits.end() ? 0 : static_cast<int32_t>(found - _currentUnits.begin());
}

int32_t WindowGaragePresenter::ScrollTarget(ScrollDirection direction) const {
  switch (direction) {
    case ScrollDirection::first:
      return 0;
    case ScrollDirection::current:
      return CurrentCardPosition();
    case ScrollDirection::last:
      // An empty page gives -1, the same value as for no target.
      return static_cast<int32_t>(_currentUnits.size()) - 1;
    case ScrollDirection::none:
      break;
  }
  return -1;
}

void WindowGaragePresenter::UpdateWarnings() {
  // Nothing is lost by skipping a hidden window, since Prepare calls this on the next showing.
  if (!_view->GetNode().IsActiveInHierarchy()) return;

  RarityMarks upgradables;
  RarityMarks warnings;
  // The loop takes the cards of all rarities, not just those on the page, because the marks also
  // go on tabs that aren't open.
  for (const Ref<ItemUnitVantor>& card : _uiUnitItems) {
    UpgradableItemsService->UpdateWarnings(card->DataUnit(), upgradables, warnings);
    // A card's arrow depends on the money, of which its car's record says nothing.
    card->UpdateState(card->DataUnit()->LevelUpAvailable());
  }
  _view->UpdateTabsWarnings(warnings, upgradables);
}

void WindowGaragePresenter::UnitSelectedHandler(const std::shared_ptr<DataUnitVantor>& unit) {
  // Compared before OnChangeSelectedUnit hands the car to PlayerService, after which it could
  // already be the current one. Choosing the same car again isn't reported.
  if (unit != DataService->Units()->Current()) AnalyticsSender->OnGarageTap("change_car", "tap");
  OnChangeSelectedUnit(unit);
  UpdateLootBoxButton();
  UpdateWarnings();
  // Comes after the selection, since the position is found by asking which card's car is current.
  if (_view->gridPaginator) _view->gridPaginator->ScrollToUnitNumber(CurrentCardPosition());
}

// The car is passed by value, so it stays alive through the call even if the caller's own pointer
// is replaced meanwhile.
void WindowGaragePresenter::OnChangeSelectedUnit(std::shared_ptr<DataUnitVantor> unit) {
  // A null car throws here, before anything has changed.
  _selecteUnit = ThrowIfNull(unit);
  // Assigning replaces the subscription to the previous car, so only the chosen car's colours lead
  // to a refresh.
  _colorsChanged = unit->Colors()->OnChangedCollection.Add([this](auto&) { UpdateColors(); });
  PlayerService->UnitSelected(unit);

  UpdateColors();
  _view->SetTitlesOnUnitsChanged(CarDisplay::RarityKey(_view->legendaryStringKey, *unit), *unit);
  _view->SetVIPState(CarDisplay::IsVip(*unit));
  UpdateCharacters();

  const auto rarity = static_cast<int32_t>(unit->Rare());
  // The exchange stands on the left of the test so that it runs each time and clears the flag.
  // Later choices within the same rarity then leave the page where it is.
  if (std::exchange(_requireScroll, false) || rarity != _lastRare) {
    MoveToRarity(rarity, ScrollDirection::current);
  }
  UpdateUpgradePlace();
  CarDisplay::ShowStars(_view->starsGrades, *unit);
}

void WindowGaragePresenter::UpdateUpgradePlace() {
  // Price clicks are handled from construction on, so one can arrive before any car has been
  // chosen.
  if (!_selecteUnit) return;

  // The two answers differ: a car can have a grade left to reach while the player can't yet pay
  // for it, and the view is told both.
  const bool canUpgrade = _selecteUnit->Bought() && !_selecteUnit->MaxGrade();
  const bool canPay = _selecteUnit->CheckUpgrade();
  _view->UpdateUpgradePlace(_selecteUnit.get(), canUpgrade, canPay);
  _view->SetUpgradableRectActive(canPay);
}

void WindowGaragePresenter::UpdateCharacters() {
  const auto stats = _selecteUnit->Settings()->List();
  // The list only grows, and surplus rows are hidden below. With six rows made and a car of four
  // stats, the last two are hidden.
  _itemsSettings.resize(std::max(_itemsSettings.size(), stats.size()));

  for (size_t i = 0; i < stats.size(); ++i) {
    const Setting& stat = *stats[i];
    const float value = stat.Value()->Current();
    Ref<ItemCharacterViewVantor>& row = _itemsSettings[i];
    if (!row) {
      const std::string name = EnumName(UIItemType::ItemCharacterView);
      if (!ItemsFactory::TryToCreate(_view->charactersPlacer, name, row)) {
        Log::Error("Can not found item characteristic prefab");
        // The slot stays empty, so the next call tries to create this row again.
        continue;
      }
      // Done once for a new row: no gain is previewed in the garage, so its feature is 0 in a
      // transparent colour.
      row->UpdateFeatureData(0, value, stat.SettingName(), kTransparent);
    }
    row->UpdateData(stat.GetIcon(), value, stat.GetString({"name"}), stat.SettingName(), false, 0);
  }
  for (size_t i = 0; i < _itemsSettings.size(); ++i) Show(_itemsSettings[i], i < stats.size());
}

void WindowGaragePresenter::UpdateColors() {
  if (!_selecteUnit) return;

  const auto colors = _selecteUnit->Colors()->Records();
  _view->colorsObject->SetActive(_selecteUnit->Bought() && !colors.empty());
  _itemsColors.resize(std::max(_itemsColors.size(), colors.size()));

  for (size_t i = 0; i < colors.size(); ++i) {
    // Even places go left and odd ones right: of five colours, 0, 2 and 4 are on the left. A place
    // never changes sides, so a reused swatch is already under the right parent.
    const bool isLeft = i % 2 == 0;
    Ref<ItemColorVantor>& swatch = _itemsColors[i];
    if (swatch) {
      swatch->UpdateData(colors[i], isLeft);
      continue;
    }
    swatch = CreateSwatch(isLeft ? _view->colorsLeftParent : _view->colorsRightParent);
    // A new swatch also needs the data service, while a reused one above just takes the new
    // colour.
    if (swatch) swatch->Construct(DataService, colors[i], isLeft);
  }
  for (size_t i = 0; i < _itemsColors.size(); ++i) Show(_itemsColors[i], i < colors.size());

  if (!_textColorItem) _textColorItem = CreateSwatch(_view->colorsNewCaption);
  // Shown while at least one colour isn't bought. For a car without colours all_of is true, so the
  // caption stays hidden.
  Show(_textColorItem, !std::ranges::all_of(colors, &DataColorVantor::Bought));
}

// Returns an empty Ref when creation fails. The caller's slot then stays empty and is tried again
// at the next update.
Ref<ItemColorVantor> WindowGaragePresenter::CreateSwatch(const Ref<Node>& parent) {
  Ref<ItemColorVantor> swatch;
  if (ItemsFactory::TryToCreate(parent, EnumName(UIItemType::ItemColor), swatch)) {
    // Each swatch has to be added to the colour presenter, which exists only once Prepare has got
    // past its wait.
    _colorsPresenter->AddItem(swatch);
  }
  return swatch;
}

void WindowGaragePresenter::UpdateLootBoxButton() {
  const auto& box = DataService->LootBox();
  // Leaves the button as it was when there is no box or no car to go by.
  if (!box || DataService->Units()->Items().empty()) return;

  _view->TryToSetPriceText(box->Reference()->Price());
  _view->SetButtonBuyActive(box->IsNewCarAvailable());
}

void WindowGaragePresenter::BuyCaseClickedHandler() {
  const auto& box = DataService->LootBox();
  if (!box || !DataService->Units()->HasPrice()) {
    return WarningService->ShowMaxGradeReachedWarning();
  }

  const IPrice& price = Require(box->Reference()->Price());
  if (price.Check()) {
    const auto amount = static_cast<float>(price.GetAmount());
    // Reported once the price check passes, before the ad break and before the box page opens. The
    // 0 is for cards, which play no part in this purchase.
    AnalyticsSender->OnGarageBuy("buy_vehicle", amount, "soft", 0);
    AnalyticsSender->OnBuy(-amount, "buy_vehicle");
    AfterAdBreak("lootbox", &WindowGaragePresenter::OpenLootBox);
  } else {
    PurchaseNotices::WarnOfLowMoney(*WarningService, price);
  }
  UpdateLootBoxButton();
}

void WindowGaragePresenter::OpenLootBox() {
  WindowsService->ShowLootBoxPage(DataService->LootBox(), PriceBase::Money, true, "fromGarage");
}

void WindowGaragePresenter::UpgradeClickedHandler() {
  if (_view->cheat) {
    OpenUpgradePage();
    return UpdateUpgradePlace();
  }
  if (!_selecteUnit) return Log::Error(ExtensionMethods::Color("SelectedUnit is empty", kWhite));
  if (!_selecteUnit->CheckUpgrade()) return ShowUpgradeWarning();

  // Reported before the ad break, while NextGrade is still the grade being bought; LevelUp runs
  // only after it.
  PurchaseNotices::ReportUpgrade(*AnalyticsSender, *_selecteUnit->NextGrade());
  AfterAdBreak("upgrade", &WindowGaragePresenter::LevelUp);
}

void WindowGaragePresenter::ShowUpgradeWarning() {
  // The top grade is ruled out first, because the lines below need a next grade to ask about.
  if (_selecteUnit->MaxGrade()) return WarningService->ShowMaxGradeReachedWarning();

  const auto next = _selecteUnit->NextGrade();
  // If the money is enough, the cards must be what is short. A player who lacks both is told only
  // of the money.
  if (next->Price()->Check()) {
    WarningService->ShowLowCardsWarning(next->Cards());
  } else {
    PurchaseNotices::WarnOfLowMoney(*WarningService, *next->Price());
  }
}

void WindowGaragePresenter::LevelUp() {
  // The upgrade page is opened from the callback of the car's LevelUp, so it follows the upgrade
  // and doesn't run ahead of it.
  _selecteUnit->LevelUp([this] { OpenUpgradePage(); });
  UpdateUpgradePlace();
}

void WindowGaragePresenter::OpenUpgradePage() {
  // The car travels in the parameter list. A page such as the one run by WindowUpgradePresenter
  // picks it out by its type.
  WindowsService->OnRequestPage(_view->pageLevelUp, {_selecteUnit});
}

// Shows a warning and then runs the step in one of two ways: at once if the answer is to show no
// ad, or as the callback of the ad request.
void WindowGaragePresenter::AfterAdBreak(const std::string& reason, Step step) {
  // The step may run long after this call, so the presenter is held by a Ref and tested, and
  // nothing happens if it is gone.
  const auto proceed = [self = Ref(this), step] {
    if (self) (self.Get()->*step)();
  };
  const auto afterWarning = [proceed](bool showAd) {
    if (!showAd) return proceed();
    WindowsService->RequestInter(kPlacement, proceed);
  };
  // Set before the warning is shown, whatever its answer, and kept until the next AfterShow.
  // Closing the garage after this asks for no further ad.
  _noAdsOnClose = true;
  WarningService->ShowWarningAds(kPlacement, afterWarning, reason);
}

}  // namespace vantor
