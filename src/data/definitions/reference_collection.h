#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/definitions/reference_base.h"
#include "engine/content/content.h"

namespace vantor {

using ReferenceItems = std::vector<std::shared_ptr<IReference>>;

// The definitions of one kind, in order and by id. Content holds one inline or names its file.
class ReferenceCollection : public Asset {
 public:
  // In authored order, and by each one's Order.
  virtual ReferenceItems Items() const = 0;
  const ReferenceItems& ItemsSorted() const;

  // The first definition's kind, or the stored one when there are none.
  ReferenceType Type() const;
  void SetType(ReferenceType type) { _type = type; }
  bool FullInitialize() const { return true; }
  virtual void AutoInitialization() {}

  // Null for an unknown id, which only GetItem logs. Of two with one id the later wins. The typed
  // forms throw InvalidCastError for a definition of another class.
  std::shared_ptr<IReference> GetItem(std::string_view referenceId) const;
  std::shared_ptr<IReference> GetItemOrNull(std::string_view id) const;
  template <class T>
  std::shared_ptr<T> GetItem(std::string_view referenceId) const {
    return CastOrThrow<T>(GetItem(referenceId));
  }
  template <class T>
  std::shared_ptr<T> GetItemOrNull(std::string_view id) const {
    return CastOrThrow<T>(GetItemOrNull(id));
  }

  DictionaryPtr Serialize() const;
  void Deserialize(const DictionaryPtr& dictionary);

  // Editing. A list that does not override Save keeps the definitions it has.
  void Update(const DictionaryPtr& item);
  void Remove(std::string_view id);
  // The dictionary form of a new definition modelled on the last one.
  DictionaryPtr NewItem() const;
  virtual void Save(const ReferenceItems&) {}
  // Null for a dictionary that this list cannot hold.
  virtual std::shared_ptr<IReference> CreateItem(const DictionaryPtr& dictionary) const = 0;

  // Call whenever the definitions or their ids change.
  void ForgetIndexes();

 private:
  using Index = std::map<std::string, std::shared_ptr<IReference>, std::less<>>;

  const Index& ItemsDict() const;
  void Merge(const DictionaryPtr& item, const Index& known);

  ReferenceType _type = ReferenceType::None;
  mutable std::optional<ReferenceItems> _itemsSorted;
  mutable std::optional<Index> _itemsDict;
};

// A collection whose definitions are Items of one kind, and which Update and Remove leave as long
// as it is. Loading gives each its kind and, unless authored, its position as its order.
template <class Item, ReferenceType kKind = ReferenceType::None>
class FixedReferenceList : public ReferenceCollection {
 public:
  using ItemList = std::vector<std::shared_ptr<Item>>;

  void Describe(Fields& fields) override { fields("items", _items); }

  void AfterLoad() override {
    SetType(kKind);
    for (size_t i = 0; i < _items.size(); ++i) {
      Item& item = Require(_items[i]);
      item.SetType(kKind);
      if (item.Order() < 0) item.SetOrder(static_cast<int64_t>(i));
    }
    ForgetIndexes();
  }

  const ItemList& List() const { return _items; }
  void SetList(ItemList items) {
    _items = std::move(items);
    ForgetIndexes();
  }

  ReferenceItems Items() const override { return {_items.begin(), _items.end()}; }

  std::shared_ptr<IReference> CreateItem(const DictionaryPtr& dictionary) const override {
    return FromNamedDictionary<Item>(dictionary);
  }

 private:
  ItemList _items;
};

// The same, for a list that can be edited.
template <class Item, ReferenceType kKind = ReferenceType::None>
class ReferenceList : public FixedReferenceList<Item, kKind> {
 public:
  void Save(const ReferenceItems& list) override {
    std::vector<std::shared_ptr<Item>> items;
    for (const auto& item : list) items.push_back(CastOrThrow<Item>(item));
    this->SetList(std::move(items));
  }
};

}  // namespace vantor
