/*
 * Fills in the result card for one reward. Show sets what all rewards share, such as the name, the
 * tag and the VIP marks, and then branches: a car goes to ShowCar, with its rarity colours, stars
 * and card progress, and anything else to ShowAmount. Both pass a key to ShowRarity, which builds
 * the colour ids and the type label from it.
 */
#include "screens/roulette/reward_card.h"

#include "data/cars/data_unit_vantor.h"
#include "data/prices/price.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "foundations/localization/translate.h"
#include "ui/colors/color_scheme_config.h"
#include "ui/windows/ui_base.h"

namespace vantor {

using ExtensionMethods::Translate;

namespace {

Color SchemeColor(const std::string& id, Color fallback) {
  return UIBase::ColorScheme->GetColor(id, fallback);
}

}  // namespace

void RewardCard::Show(const IPrice& reward, const DataUnitVantor* car, bool noPreview, bool isNew) {
  // Without a preview to show the reward, the icon stands in for it; otherwise the icon is left
  // untouched.
  if (noPreview && _imageRewardIcon) _imageRewardIcon->SetSprite(reward.GetSprite());
  _textRewardName->SetText(Translate(reward.GetString({"name"})));

  const bool hasTag = !reward.TextLeft().empty();
  _textRewardOrder->SetText(hasTag ? Translate(reward.TextLeft()) : "");
  if (_rewardOrderPlace) _rewardOrderPlace->GetNode().SetActive(hasTag);

  for (const Ref<Node>& mark : _rectsVIPPlacers) mark->SetActive(car && IsVIPCar(*car));
  // Stats and amount exclude each other: a car shows the first, any other reward the second.
  _charactersPlace->SetActive(car != nullptr);
  _moneyAmountText->GetNode().SetActive(!car);
  if (car) return ShowCar(reward, *car, isNew);
  ShowAmount(reward);
}

// These names join the window's own list, since the window passes its Fields here.
void RewardCard::Describe(Fields& fields) {
  fields("rectCards", _rectCards);
  fields("rectsVIPPlacers", _rectsVIPPlacers);
  fields("starsGrades", _starsGrades);
  fields("imageCardsProgress", _imageCardsProgress);
  fields("textCardsProgress", _textCardsProgress);
  fields("imageRewardIcon", _imageRewardIcon);
  fields("imageRewardBG", _imageRewardBG);
  fields("imagePreRewardBG", _imagePreRewardBG);
  fields("textRewardName", _textRewardName);
  fields("textRewardType", _textRewardType);
  fields("textRewardOrder", _textRewardOrder);
  fields("rewardOrderPlace", _rewardOrderPlace);
  fields("charactersPlace", _charactersPlace);
  fields("moneyAmountText", _moneyAmountText);
  fields("defaultBGColor", _defaultBGColor);
  fields("defaultOrderColor", _defaultOrderColor);
  fields("legendaryKey", _legendaryKey);
}

void RewardCard::ShowCar(const IPrice& reward, const DataUnitVantor& car, bool isNew) {
  // With the default prefix, rarity 3 gives "label_legendary_3", from which ShowRarity derives
  // "label_legendary_3_bg" and "label_legendary_3_plate".
  const std::string key = _legendaryKey + std::to_string(car.Rare());
  ShowRarity(key);
  _textRewardName->SetColor(SchemeColor(key, kWhite));
  // The back takes its colour from the reward's TextRight, not from the car's key.
  _imagePreRewardBG->SetColor(SchemeColor(reward.TextRight() + "_bg", _defaultBGColor));
  ShowProgress(car);
  if (_rectCards) _rectCards->SetActive(!isNew);
}

void RewardCard::ShowAmount(const IPrice& reward) {
  ShowRarity(reward.TextRight());
  _imagePreRewardBG->SetColor(_defaultBGColor);
  _moneyAmountText->SetText(reward.GetAmountString());
}

void RewardCard::ShowRarity(const std::string& key) {
  _imageRewardBG->SetColor(SchemeColor(key + "_bg", _defaultBGColor));
  _textRewardType->SetText(Translate(key));
  _textRewardType->SetColor(kWhite);
  if (_rewardOrderPlace) {
    _rewardOrderPlace->SetColor(SchemeColor(key + "_plate", _defaultOrderColor));
  }
}

void RewardCard::ShowProgress(const DataUnitVantor& car) {
  // The first grade has no star.
  const Clamper level = car.LevelClamper();
  // With a current level of 2, a maximum of 5 and five images, stars 0 and 1 are opaque and places
  // 0 to 3 are shown. An unearned star only turns transparent, so its place stays visible through
  // the parent.
  for (size_t star = 0; star < _starsGrades.size(); ++star) {
    _starsGrades[star]->SetAlpha(star < level.Current() ? 1 : 0);
    _starsGrades[star]->GetNode().Parent()->SetActive(star + 1 < level.Max());
  }

  const Clamper cards = car.CardsClamper();
  _imageCardsProgress->SetFillAmount(cards.Percent());
  _textCardsProgress->SetText(RealToText(cards.Current()) + "/" + RealToText(cards.Max()));
}

}  // namespace vantor
