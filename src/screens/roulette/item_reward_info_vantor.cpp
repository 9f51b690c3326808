/*
 * Shows one reward as a card and follows the arrow across it. Construct stores the data service
 * and hands on to UpdateData, which Initialize also uses; that fills in the card and, if it is
 * active, starts WatchArrow. The watch compares x positions at the end of each frame: the card is
 * dim until its start separator reaches the arrow, lit while the arrow is over it, and dim again
 * past the end separator. Each update first cancels the watch of the one before.
 */
#include "screens/roulette/item_reward_info_vantor.h"

#include "data/prices/price.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/extensions/typed_reads.h"
#include "foundations/localization/translate.h"
#include "screens/roulette/reward_looks.h"
#include "services/saves/data_service.h"
#include "ui/colors/color_scheme_config.h"
#include "ui/views/kz_view.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ItemRewardInfoVantor);

void ItemRewardInfoVantor::Construct(const Ref<DataService>& dataService,
                                     const std::shared_ptr<IPrice>& reward, const Ref<Node>& arrow,
                                     int32_t index) {
  _dataService = ServiceExtensions::ThrowIfNull(dataService);
  UpdateData(reward, arrow, index);
}

void ItemRewardInfoVantor::UpdateData(const std::shared_ptr<IPrice>& reward, const Ref<Node>& arrow,
                                      int32_t index) {
  // Comes first because the old watch calls SetLit, which reads _reward without a check; left
  // running, it would fail on a null reward.
  _arrowWatch.Cancel();
  _reward = reward;
  _arrowTrs = arrow;
  _arrowAnimation = arrow ? arrow->GetComponent<KzView>() : nullptr;
  GetNode().SetSiblingIndex(index);
  if (_view) _view->SetIndex(index);
  // Runs before the null check, so a card without a reward has its marks turned off too.
  for (const Ref<Node>& mark : _rectsVIPPlacers) mark->SetActive(IsVIP());
  if (!reward) return GetNode().SetActive(false);

  _icon->SetSprite(reward->GetSprite());
  _type->SetText(ExtensionMethods::Translate(reward->GetString({"name"})));
  SetLit(true);
  // A hidden card gets no watch and stays lit.
  if (GetNode().IsActiveInHierarchy()) _arrowWatch = StartRoutine(WatchArrow());
}

void ItemRewardInfoVantor::Initialize(const ValueList& parameters) {
  using ExtensionMethods::Get;
  UpdateData(Get<std::shared_ptr<IPrice>>(parameters), Get<Ref<Node>>(parameters),
             Get<int32_t>(parameters));
}

void ItemRewardInfoVantor::DestroySelf() { Destroy(&GetNode()); }

std::string ItemRewardInfoVantor::Description() const {
  return "[ItemRewardInfoVantor] " + GetNode().Name();
}

void ItemRewardInfoVantor::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("activeColor", _activeColor);
  fields("disabledColor", _disabledColor);
  fields("icon", _icon);
  fields("bg", _bg);
  fields("type", _type);
  fields("separatorStartTrs", _separatorStartTrs);
  fields("separatorEndTrs", _separatorEndTrs);
  fields("rectsVIPPlacers", _rectsVIPPlacers);
  fields("view", _view);
}

void ItemRewardInfoVantor::HandleEnable() {
  if (_view) _view->PlayAnimation(UIAnimationEvent::Open);
}

void ItemRewardInfoVantor::HandleDisable() {
  if (_view) _view->PlayAnimation(UIAnimationEvent::Actuate);
}

bool ItemRewardInfoVantor::IsVIP() const {
  const auto car = _reward && _dataService ? RewardedCar(*_dataService, *_reward) : nullptr;
  return car && IsVIPCar(*car);
}

void ItemRewardInfoVantor::SetLit(bool isLit) {
  const std::string colorId = _reward->TextRight() + (isLit ? "_bg" : "_bg_disabled");
  _icon->SetColor(isLit ? _activeColor : _disabledColor);
  _bg->SetColor(ColorScheme->GetColor(colorId, kUnknownRarityColor));
}

// False for a missing arrow or edge, so the loops in WatchArrow end instead of waiting for good.
bool ItemRewardInfoVantor::IsArrowBefore(const Ref<Node>& edge) const {
  return _arrowTrs && edge && _arrowTrs->Position().x < edge->Position().x;
}

Task<> ItemRewardInfoVantor::WatchArrow() {
  SetLit(false);
  // A new card has no place on the strip until that has been laid out.
  co_await EndOfFrame();
  // An arrow already past the start edge ends the watch here: the card stays dim and no crossing
  // is raised. Otherwise, with the arrow at x 100 and the edges at 300 and 500, the card lights up
  // once the strip has moved 200 to the left and dims after 200 more.
  if (!IsArrowBefore(_separatorStartTrs)) co_return;

  while (IsArrowBefore(_separatorStartTrs)) co_await EndOfFrame();
  SetLit(true);
  co_await EndOfFrame();
  if (_arrowAnimation) _arrowAnimation->PlayAnimation(UIAnimationEvent::Custom1);
  OnArrowCrossed.Raise();

  while (IsArrowBefore(_separatorEndTrs)) co_await EndOfFrame();
  SetLit(false);
}

}  // namespace vantor
