#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "foundations/types/reference_type.h"

// Which authored fields a content editor offers a picker for. They change nothing in the game.
namespace vantor {

// A text that is the id of a definition of this kind.
struct ReferenceSelectorAttribute {
  ReferenceType referenceType;
};

// A number that is the id of a particle effect.
struct EffectSelector {};
struct ShopItemSelector {};
struct MapSelector {};

struct FieldMarker {
  std::string_view className;
  std::string_view field;
  std::variant<ReferenceSelectorAttribute, EffectSelector, ShopItemSelector, MapSelector> marker;
  std::string_view heading = {};
};

// Stands over the icon field of every definition that has one.
inline constexpr std::string_view kIconFieldHeading = "USE EDITOR AND SET ICON (DevTools->Editors)";

std::span<const FieldMarker> FieldMarkers();

}  // namespace vantor
