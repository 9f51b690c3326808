#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/data.h"
#include "engine/core/event.h"

namespace vantor {

class ReferenceCollection;

// The player's records of one kind, one for each definition. It is saved as a whole.
class DataCollection : public Object {
 public:
  using ItemList = std::vector<std::shared_ptr<Data>>;
  using ItemMap = std::map<std::string, std::shared_ptr<Data>, std::less<>>;

  explicit DataCollection(std::shared_ptr<ReferenceCollection> reference = nullptr);
  DataCollection(const DataCollection&) = delete;
  DataCollection& operator=(const DataCollection&) = delete;

  Event<DataCollection&> OnChangedCollection;
  Event<DataCollection&> OnSaved;

  virtual vantor::ReferenceType ReferenceType() const = 0;
  const std::shared_ptr<ReferenceCollection>& Reference() const { return _reference; }
  void SetReference(std::shared_ptr<ReferenceCollection> reference);
  double EarningPerSecond() const { return 0; }

  // In the order they were added, which after loading is the file's.
  const ItemList& Items() const { return _items; }
  // By the definitions' Order. Made on first use, so records added later are not in it.
  const ItemList& ItemsSorted() const;
  // By definition id, and by record id.
  const ItemMap& Dictionary() const { return _dictionary; }
  const ItemMap& DictionaryId() const { return _dictionaryId; }

  // By definition id; null when there is none, or it is not a T.
  std::shared_ptr<Data> GetItem(std::string_view id) const;
  template <class T>
  std::shared_ptr<T> GetItem(std::string_view id) const {
    return std::dynamic_pointer_cast<T>(GetItem(id));
  }
  std::shared_ptr<IReference> GetRef(std::string_view referenceId) const;

  // A fresh record, or one read from its saved form. Neither is added.
  virtual std::shared_ptr<Data> Create(const std::shared_ptr<IReference>& reference) const = 0;
  std::shared_ptr<Data> Create(const DictionaryPtr& dictionary,
                               const std::shared_ptr<IReference>& reference);

  void AddItem(const std::shared_ptr<Data>& data);
  // Reads into the record of the same id when there is one. Ignores what is not a record. One whose
  // definition is missing is kept, to be written back unchanged.
  void AddItem(const DictionaryPtr& dictionary);

  virtual void Load(const DictionaryPtr& data);
  void Extract(const DictionaryPtr& fullData);
  // Each gives a fresh record to every definition without one; true when there was such.
  bool TrySyncLoadedItemsWithReference();
  void FillItemsFromReference();
  // A record whose definition is gone is written as it was read, after the others.
  virtual DictionaryPtr Serialize() const;

  // Whether there are changes that have not been written.
  bool Changed() const { return _changed; }
  void SetChanged(bool changed) { _changed = changed; }
  void Send();
  // Asks for a write if there are changes.
  void Save();
  void Saved() { _changed = false; }

  void Dispose();

 protected:
  // True for a kind whose records make no sense without their definition.
  virtual bool NeedsDefinitions() const { return false; }

 private:
  std::shared_ptr<ReferenceCollection> _reference;
  ItemList _items;
  mutable std::optional<ItemList> _itemsSorted;
  ItemMap _dictionary;
  ItemMap _dictionaryId;
  // The saved forms of records whose definition the content lacks, as they were read.
  std::vector<DictionaryPtr> _keptWithoutDefinition;
  bool _changed = false;

  Subscriptions _subscriptions;
};

// A collection of one class of record over one class of definition list.
template <class Record, class Definitions, ReferenceType kKind, class Base = DataCollection>
class TypedDataCollection : public Base {
 public:
  explicit TypedDataCollection(std::shared_ptr<Definitions> reference = nullptr)
      : Base(std::move(reference)) {}

  vantor::ReferenceType ReferenceType() const override { return kKind; }

  std::shared_ptr<Definitions> Reference() const {
    return std::dynamic_pointer_cast<Definitions>(DataCollection::Reference());
  }

  using DataCollection::Create;
  std::shared_ptr<Data> Create(const std::shared_ptr<IReference>& reference) const override {
    return std::make_shared<Record>(reference);
  }

  // Items and ItemsSorted, as the records' own class.
  std::vector<std::shared_ptr<Record>> Records() const { return Typed(this->Items()); }
  std::vector<std::shared_ptr<Record>> RecordsSorted() const { return Typed(this->ItemsSorted()); }

 private:
  static std::vector<std::shared_ptr<Record>> Typed(const DataCollection::ItemList& items) {
    std::vector<std::shared_ptr<Record>> records;
    records.reserve(items.size());
    for (const auto& item : items) records.push_back(CastOrThrow<Record>(item));
    return records;
  }
};

}  // namespace vantor
