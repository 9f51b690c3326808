/*
 * Collects the definitions of each kind from the container once, then answers look-ups by kind and
 * id. The constructor also publishes the service through DataLinks::definitions, after the
 * collections are filled. Look-ups differ in how they take an unknown kind: At throws, FindOrLog
 * logs and gives null.
 */
#include "services/references_service.h"

#include "data/records/data.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundations/extensions/rich_text.h"

namespace vantor {

ReferencesService::ReferencesService(const IReferencesContainer& container) {
  using enum ReferenceType;
  // Only the kinds listed here can be looked up; a new one has to be added.
  for (const auto type : {Actions, Resources, Strings, Bools, Longs, Scenes, Units, LootBoxes}) {
    _collections[type] = container.FindRefs(type);
  }
  DataLinks::definitions = this;
}

std::shared_ptr<IReference> ReferencesService::GetRef(ReferenceType type,
                                                      std::string_view id) const {
  // The test comes first because At would throw for a kind that is not in the map.
  return _collections.contains(type) ? At(type).GetItem(id) : nullptr;
}

std::shared_ptr<IReference> ReferencesService::GetRef(const ReferenceGetter& getter) const {
  return GetRef(getter.ReferenceType(), getter.ReferenceId());
}

std::shared_ptr<IReference> ReferencesService::GetRef(const Data& data) const {
  return At(data.Type()).GetItem(data.ReferenceId());
}

std::shared_ptr<ReferenceCollection> ReferencesService::FindOrLog(ReferenceType type) const {
  const auto found = _collections.find(type);
  if (found != _collections.end()) return found->second;

  Log::Error(Format("Type: {0}", ExtensionMethods::Color(EnumName(type), LogColor::kYellow)));
  return nullptr;
}

const ReferenceCollection& ReferencesService::At(ReferenceType type) const {
  const auto found = _collections.find(type);
  if (found == _collections.end()) {
    throw KeyNotFoundError("There are no definitions of kind " + EnumName(type));
  }
  // A kind can be present with a null collection, if that is what the container gave, so the
  // pointer is checked as well.
  return Require(found->second);
}

}  // namespace vantor
