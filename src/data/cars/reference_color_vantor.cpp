#include "data/cars/reference_color_vantor.h"

#include "data/currencies.h"
#include "data/stored.h"
#include "engine/render/material.h"
#include "foundations/extensions/rich_text.h"

namespace vantor {

ReferenceColorVantor::ReferenceColorVantor()
    : _price(std::make_shared<ReferencePriceResource>(ReferenceType::Resources, kMoneyId, 500)) {}

void ReferenceColorVantor::Describe(Fields& fields) {
  ReferenceSelectableObject::Describe(fields);
  fields("color", _color);
  fields("uvIndex", _uvIndex);
  fields("material", _material);
  fields("price", _price);
  fields("uv", _uv);
}

DictionaryPtr ReferenceColorVantor::Serialize() const {
  auto dictionary = ReferenceSelectableObject::Serialize();
  dictionary->Set("color", ExtensionMethods::SerializeColor(_color));
  dictionary->Set("material", _material);
  dictionary->Set("price", SerializeOrNull(_price));
  return dictionary;
}

void ReferenceColorVantor::Deserialize(const DictionaryPtr& dictionary) {
  ReferenceSelectableObject::Deserialize(dictionary);
  NameAfterId();
  _color = ExtensionMethods::DeserializeColor(Stored::Nested(dictionary, "color"));
  DeserializeInto(_price, Stored::Nested(dictionary, "price"));
}

}  // namespace vantor
