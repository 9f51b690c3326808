#include "data/levels/reference_level.h"

#include <cmath>

#include "data/currencies.h"
#include "data/stored.h"
#include "engine/render/texture.h"

namespace vantor {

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

DictionaryPtr ReferenceLevel::Serialize() const {
  auto dictionary = Reference::Serialize();
  dictionary->Set("time", _time);
  dictionary->Set("moves", _moves);
  dictionary->Set("difficult", _difficult);
  dictionary->Set("reward", SerializeOrNull(_reward));
  return dictionary;
}

void ReferenceLevel::Deserialize(const DictionaryPtr& dictionary) {
  Reference::Deserialize(dictionary);
  _time = Stored::Whole(dictionary, "time");
  _moves = Stored::Whole(dictionary, "moves");
  _difficult = Stored::Whole(dictionary, "difficult");

  DeserializeInto(_reward, Stored::Nested(dictionary, "reward"));
  _reward->SetAmount(StandardReward());
  _reward->SetResourceType(ReferenceType::Resources);
  _reward->SetResourceId(kMoneyId);
  FillFromOrder();
}

void ReferenceLevel::FillFromOrder() {
  if (TemplatePath().empty()) SetTemplatePath("Prefabs/Stages/stages." + std::to_string(Order()));

  if (!_reward) {
    _reward = std::make_shared<ReferenceRewardUniversal>();
    _reward->SetAmount(StandardReward());
  }
  _reward->SetId(Id() + ".reward");
  if (_reward->ResourceId().empty()) _reward->SetResourceId(kMoneyId);
}

double ReferenceLevel::StandardReward() const {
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
  level->SetOrder(std::ssize(List()));
  level->SetId("levels." + std::to_string(level->Order()));
  level->SetTemplatePath({});
  return level;
}

}  // namespace vantor
