/*
 * Finds colours by id through a map that is built from the Colors list on the first lookup and
 * kept from then on.
 */
#include "ui/colors/color_scheme_config.h"

#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ColorSchemeConfig);

void ColorSchemeItem::Describe(Fields& fields) {
  fields("id", _id);
  fields("color", _color);
}

Color ColorSchemeConfig::GetColor(std::string_view id, Color defaultColor) const {
  // The map's transparent comparison takes the string_view as it is, without building a string.
  const auto item = Items().find(id);
  // An empty id gives the default even if some entry has an empty id.
  return id.empty() || item == Items().end() ? defaultColor : item->second.Color();
}

const ColorSchemeConfig::ItemMap& ColorSchemeConfig::Items() const {
  if (_itemsDict) return *_itemsDict;
  // Colors must be complete by now, as later changes to it do not reach the map.
  ItemMap& items = _itemsDict.emplace();
  for (const ColorSchemeItem& item : Colors) items[item.Id()] = item;
  return items;
}

void ColorSchemeConfig::Describe(Fields& fields) {
  fields("Colors", Colors);
  fields("Scheme", _scheme);
}

}  // namespace vantor
