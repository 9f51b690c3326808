/*
 * Fills the optional parts of a price view from one IPrice and passes on the presses of its
 * button. UpdateItem keeps the price, and the count-up, the doubled amount and the click event all
 * read it later, so a price has to be set before SetExtraReward. A press plays a scale tween
 * first, and the event goes out from the callback of that tween.
 */
#include "ui/items/item_price.h"

#include "data/prices/price.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/number_text.h"
#include "foundations/extensions/typed_reads.h"
#include "foundations/localization/translate.h"
#include "foundations/resources_loader_service.h"
#include "ui/tweens/tween_extensions.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ItemPrice);

namespace {

// With the interval below, a count-up makes about 40 waits of 0.01 s, whatever the size of the
// amount.
constexpr float kCountSteps = 40;
constexpr float kCountInterval = 0.01f;

void ShowSprite(const Ref<Image>& image, const std::string& path) {
  // A part that is not linked is skipped, and a sprite that does not load leaves the present one
  // on show.
  if (!image) return;
  if (auto sprite = ResourcesLoaderService::Load<Sprite>(path)) image->SetSprite(std::move(sprite));
}

}  // namespace

void ItemPrice::UpdateItem(std::shared_ptr<IPrice> newReward) {
  _price = std::move(newReward);
  if (!_price) return;

  ShowSprite(_icon, _price->GetIcon());
  ShowSprite(_imageBG, _price->GetIcon({"bg"}));
  if (_textLeftText) _textLeftText->SetText(ExtensionMethods::Translate(_price->TextLeft()));
  if (_textRightText) _textRightText->SetText(ExtensionMethods::Translate(_price->TextRight()));
  // When zeros are hidden the amount is cut to a whole number first, so 0.7 becomes 0 and shows as
  // empty text.
  if (_amount) {
    _amount->SetText(_hideZeroAmount ? FormatAmount(Truncate<int64_t>(_price->GetAmount()))
                                     : _price->GetAmountString());
  }
  if (_amountx2) _amountx2->SetText(RealToText(_price->GetAmount() * 2));
}

void ItemPrice::SetExtraReward(float coef) {
  // The earlier count is called off first, or two routines would write to the same label in turn.
  _getExtraRewardPlay.Cancel();
  _getExtraRewardPlay = StartRoutine(CountUp(coef));
  if (_amountx2) _amountx2->SetText(RealToText(Require(_price).GetAmount() * coef));
}

void ItemPrice::Move(int32_t) { throw NotSupportedError("A price view cannot be moved"); }

void ItemPrice::Initialize(const ValueList& parameters) {
  UpdateItem(ExtensionMethods::Get<std::shared_ptr<IPrice>>(parameters));
}

void ItemPrice::DestroySelf() { Destroy(&GetNode()); }

void ItemPrice::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("icon", _icon);
  fields("imageBG", _imageBG);
  fields("button", _button);
  fields("textLeftText", _textLeftText);
  fields("textRightText", _textRightText);
  fields("amount", _amount);
  fields("amountx2", _amountx2);
  fields("enableButton", _enableButton);
  fields("hideZeroAmount", _hideZeroAmount);
  fields("digitsCount", _digitsCount);
}

void ItemPrice::HandleStart() {
  if (!_button) return;
  // Subscribed only when there is a button, which is why ClickHandler uses _button without a
  // check.
  _click = _button->OnClick.Add(this, &ItemPrice::ClickHandler);
  _button->SetEnabled(_enableButton);
}

void ItemPrice::ClickHandler() {
  // The view may be gone when the tween calls back, so the callback holds a Ref and tests it. The
  // copied pointer keeps the price alive while listeners run, even if one of them sets another
  // price.
  const auto report = [self = Ref(this)] {
    if (self) self->OnItemPriceClicked.Raise(std::shared_ptr(self->_price));
  };
  TweenExtensions::TweenScale(&_button->GetNode(), report, TweenMode::PingPong, 1);
}

Task<> ItemPrice::CountUp(float coef) {
  if (!_amount) co_return;
  // An amount of 100 with a coef of 2 gives a target of 200 and a step of 2.5, shown as 100, 102,
  // 105 and so on when zeros are not hidden. A coef of 1 or less skips the loop and shows the
  // target at once.
  const auto start = static_cast<float>(Truncate(Require(_price).GetAmount()));
  const float target = start * coef;
  const float step = std::abs(target - start) / kCountSteps;

  for (float counter = start; counter < target; counter += step) {
    _amount->SetText(FormatAmount(counter));
    co_await WaitSeconds(kCountInterval);
  }
  _amount->SetText(FormatAmount(target));
}

std::string ItemPrice::FormatAmount(double amount) const {
  if (!_hideZeroAmount) return std::to_string(Truncate<int64_t>(amount));
  return amount < 1 ? "" : ExtensionMethods::ToFormatNumber(amount, _digitsCount);
}

}  // namespace vantor
