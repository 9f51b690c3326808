#pragma once

#include <vector>

#include "data/records/data_collection.h"
#include "data/selectable/reference_selectable_object.h"

namespace vantor {

// A record that may be the chosen one of its collection.
class DataSelectableObject : public Data {
 public:
  explicit DataSelectableObject(std::shared_ptr<IReference> reference);

  // Whether its definition is the default choice.
  bool IsDefault() const;
  bool IsCurrent() const { return _isCurrent; }
  void SetCurrentState(bool state);

  DictionaryPtr Serialize() const override;
  void Deserialize(const DictionaryPtr& data) override;

 private:
  bool _isCurrent = false;
};

// A collection with one chosen record.
class DataSelectableObjects : public TypedDataCollection<DataSelectableObject, ReferenceCollection,
                                                         ReferenceType::Selectable> {
 public:
  using TypedDataCollection::TypedDataCollection;

  // The chosen record, or else the default one, or else null.
  std::shared_ptr<DataSelectableObject> Current() const;
  void SetCurrent(const std::shared_ptr<DataSelectableObject>& record);

  // Null when there is nothing to draw from.
  std::shared_ptr<DataSelectableObject> Random() const { return GetRandom({}); }
  std::shared_ptr<DataSelectableObject> GetRandom(const ItemList& inScene) const;

 protected:
  bool NeedsDefinitions() const override { return true; }

 private:
  mutable std::shared_ptr<DataSelectableObject> _current;
};

// A selectable collection of one class of record.
template <class Record, class Definitions, ReferenceType kKind>
class TypedSelectableObjects
    : public TypedDataCollection<Record, Definitions, kKind, DataSelectableObjects> {
 public:
  using TypedDataCollection<Record, Definitions, kKind, DataSelectableObjects>::TypedDataCollection;

  std::shared_ptr<Record> Current() const {
    return CastOrThrow<Record>(DataSelectableObjects::Current());
  }
  std::shared_ptr<Record> Random() const { return GetRandom({}); }
  std::shared_ptr<Record> GetRandom(const DataCollection::ItemList& inScene) const {
    return CastOrThrow<Record>(DataSelectableObjects::GetRandom(inScene));
  }
};

}  // namespace vantor
