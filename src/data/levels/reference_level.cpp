/*
 * Binds level definitions to content and fills in what follows from a level's order. CreateItem
 * sets the order and id of a new item, and AfterLoad runs FillFromOrder on every listed level to
 * complete its template path and reward.
 */
#include "data/levels/reference_level.h"

#include <cmath>

#include "data/currencies.h"
#include "engine/render/texture.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceLevel);
VANTOR_CONTENT_TYPE(ReferenceLevels);

void ReferenceLevel::Describe(Fields& fields) {
  Reference::Describe(fields);
  fields("time", _time);
  fields("moves", _moves);
  fields("difficult", _difficult);
  fields("reward", _reward);
  fields("textureTerrain", _textureTerrain);
  fields("textureRoad", _textureRoad);
  fields("fogColor", _fogColor);
  fields("skyColor", _skyColor);
  fields("equatorColor", _equatorColor);
  fields("groundColor", _groundColor);
  fields("sunRotation", _sunRotation);
}

void ReferenceLevel::FillFromOrder() {
  if (TemplatePath().empty()) SetTemplatePath("Prefabs/Stages/stages." + std::to_string(Order()));

  if (!_reward) {
    _reward = std::make_shared<ReferenceRewardUniversal>();
    _reward->SetAmount(StandardReward());
  }
  // Set even on a reward that came from content, whereas the amount is derived only for a missing
  // one.
  _reward->SetId(Id() + ".reward");
  if (_reward->ResourceId().empty()) _reward->SetResourceId(kMoneyId);
}

double ReferenceLevel::StandardReward() const {
  // Grows by one percent per level: order 0 gives 100, and order 10 gives 110.46 before rounding.
  return RoundEven(std::pow(1.01, static_cast<double>(Order())) * 100);
}

void ReferenceLevels::Describe(Fields& fields) {
  ReferenceList::Describe(fields);
  fields("startCycle", _startCycle);
}

void ReferenceLevels::AfterLoad() {
  ReferenceList::AfterLoad();
  for (const auto& level : List()) level->FillFromOrder();
}

std::shared_ptr<IReference> ReferenceLevels::CreateItem(const DictionaryPtr& dictionary) const {
  auto level = FromDictionary<ReferenceLevel>(dictionary);
  // Counts the items already listed, so each one must be added before the next is created, or both
  // get the same id.
  level->SetOrder(std::ssize(List()));
  level->SetId("levels." + std::to_string(level->Order()));
  level->SetTemplatePath({});
  return level;
}

}  // namespace vantor
