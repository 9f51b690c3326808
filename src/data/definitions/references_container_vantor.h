#pragma once

#include <memory>
#include <string_view>

#include "data/definitions/reference_collection.h"
#include "engine/scene/component.h"

namespace vantor {

class ReferenceActionsADS;
class ReferenceBools;
class ReferenceLevels;
class ReferenceLongs;
class ReferenceLootBoxesUniversal;
class ReferenceResources;
class ReferenceStrings;
class ReferenceUnitsVantor;

// Holds top-level definition collections by kind.
class IReferencesContainer {
 public:
  virtual ~IReferencesContainer() = default;

  // Null for a kind that is not held.
  virtual std::shared_ptr<ReferenceCollection> FindRefs(ReferenceType type) const = 0;

  // Also null for a collection of another class.
  template <class T>
  std::shared_ptr<T> GetRefs(ReferenceType type) const {
    return std::dynamic_pointer_cast<T>(FindRefs(type));
  }
};

// The game's eight tables.
class ReferencesContainerVantor : public Component, public IReferencesContainer {
 public:
  static constexpr std::string_view kPath = "ReferencesContainer";

  void Describe(Fields& fields) override;

  std::shared_ptr<ReferenceCollection> FindRefs(ReferenceType type) const override;

  template <class T>
  std::shared_ptr<T> GetRef(ReferenceType type, std::string_view id) const {
    return Require(FindRefs(type)).template GetItem<T>(id);
  }

  // The tables are never written back.
  void Save() {}

 private:
  std::shared_ptr<ReferenceResources> _resources;
  std::shared_ptr<ReferenceStrings> _strings;
  std::shared_ptr<ReferenceBools> _bools;
  std::shared_ptr<ReferenceLongs> _longs;
  std::shared_ptr<ReferenceLevels> _levels;
  std::shared_ptr<ReferenceUnitsVantor> _units;
  std::shared_ptr<ReferenceActionsADS> _actionsADS;
  std::shared_ptr<ReferenceLootBoxesUniversal> _lootboxes;
};

}  // namespace vantor
