/*
 * Registers a car's paint as a content type and lists the fields that are loaded into it on top of
 * its base's.
 */
#include "data/cars/reference_color_vantor.h"

#include "data/currencies.h"
#include "engine/render/material.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceColorVantor);

// Set before any field is read, so a paint whose content leaves out "price" costs 500.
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

}  // namespace vantor
