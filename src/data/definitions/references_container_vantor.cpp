/*
 * Binds eight definition tables to content fields and hands them out by kind. Describe ties each
 * pointer to its key, and FindRefs picks one for the typed lookups in the header, which cast its
 * result or search it for an id.
 */
#include "data/definitions/references_container_vantor.h"

#include "data/actions/reference_action.h"
#include "data/cars/reference_unit_vantor.h"
#include "data/levels/reference_level.h"
#include "data/loot/reference_loot_box_universal.h"
#include "data/values/reference_resource.h"
#include "data/values/reference_values.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferencesContainerVantor);

void ReferencesContainerVantor::Describe(Fields& fields) {
  fields("resources", _resources);
  fields("strings", _strings);
  fields("bools", _bools);
  fields("longs", _longs);
  fields("levels", _levels);
  fields("units", _units);
  fields("actionsADS", _actionsADS);
  fields("lootboxes", _lootboxes);
}

// A table that content left unset gives null, just as an unlisted kind does, so callers cannot
// tell the two apart.
std::shared_ptr<ReferenceCollection> ReferencesContainerVantor::FindRefs(ReferenceType type) const {
  switch (type) {
    case ReferenceType::Resources:
      return _resources;
    case ReferenceType::Strings:
      return _strings;
    case ReferenceType::Bools:
      return _bools;
    case ReferenceType::Longs:
      return _longs;
    // The level table answers to the kind Scenes.
    case ReferenceType::Scenes:
      return _levels;
    case ReferenceType::Units:
      return _units;
    case ReferenceType::Actions:
      return _actionsADS;
    case ReferenceType::LootBoxes:
      return _lootboxes;
    default:
      return nullptr;
  }
}

}  // namespace vantor
