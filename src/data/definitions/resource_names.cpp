/*
 * Builds text keys, icon paths and sprites from a definition's id or icon plus optional parts. The
 * keys and paths are joined by WithParts, and sprites load from the path that GetIcon gives. The
 * price overloads also turn to the price's resource: first of all for text, but for sprites only
 * when the price's own gives none.
 */
#include "data/definitions/resource_names.h"

#include "data/prices/reference_price.h"
#include "engine/canvas/graphics/sprite.h"
#include "foundations/resources_loader_service.h"

namespace vantor {

namespace {

// Grows its own copy of the name: "coin" with a dot and the parts "a" and "b" gives "coin.a.b".
std::string WithParts(std::string name, char separator, const NameParts& parts) {
  for (const std::string& part : parts) name += separator + part;
  return name;
}

}  // namespace

namespace ResourceNames {

std::string GetString(const ReferenceBase& reference, const NameParts& strings) {
  return WithParts(reference.Id(), '.', strings);
}

std::string GetIcon(const ReferenceIcon& reference, const NameParts& additional) {
  return WithParts(reference.Icon(), '_', additional);
}

std::shared_ptr<Sprite> GetSprite(const ReferenceIcon& reference, const NameParts& additional) {
  // Tested before the parts are added, since an empty icon with the part "big" would become the
  // path "_big".
  if (reference.Icon().empty()) return nullptr;
  return ResourcesLoaderService::Load<Sprite>(GetIcon(reference, additional));
}

std::string GetString(const ReferencePrice& price, const NameParts& strings) {
  const auto resource = price.ReferenceResource();
  return resource ? resource->GetString(strings) : WithParts(price.Id(), '.', strings);
}

std::string GetIcon(const ReferencePrice& price, const NameParts& additionals) {
  return WithParts(price.Icon(), '_', additionals);
}

std::string GetIcon(const IPrice& price) { return price.Icon(); }

std::shared_ptr<Sprite> GetSprite(const ReferencePrice& price, const NameParts& additional) {
  // The cast selects the ReferenceIcon overload; without it this function would call itself
  // without end.
  if (auto own = GetSprite(static_cast<const ReferenceIcon&>(price), additional)) return own;
  const auto resource = price.ReferenceResource();
  return resource ? resource->GetSprite(additional) : nullptr;
}

}  // namespace ResourceNames

}  // namespace vantor
