/*
 * Looks definitions up by id or order and edits them through dictionary forms. Both indexes are
 * built on first use from Items and dropped by ForgetIndexes. Update and Deserialize go through
 * Merge, which either rereads a known definition in place or passes a longer list to Save.
 */
#include "data/definitions/reference_collection.h"

#include <algorithm>

#include "data/stored.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace vantor {

// The reference is good only until ForgetIndexes, so don't hold it across an edit.
const ReferenceItems& ReferenceCollection::ItemsSorted() const {
  if (!_itemsSorted) {
    _itemsSorted = Items();
    // Stable, so definitions with equal Order stay in authored order.
    std::ranges::stable_sort(*_itemsSorted, {}, [](const auto& item) { return item->Order(); });
  }
  return *_itemsSorted;
}

ReferenceType ReferenceCollection::Type() const {
  const ReferenceItems items = Items();
  return items.empty() ? _type : items.front()->Type();
}

std::shared_ptr<IReference> ReferenceCollection::GetItem(std::string_view referenceId) const {
  auto item = GetItemOrNull(referenceId);
  if (!item) Log::Error(Format("Can't find resource: '{0}'", Log::Untrusted(referenceId)));
  return item;
}

std::shared_ptr<IReference> ReferenceCollection::GetItemOrNull(std::string_view id) const {
  const Index& index = ItemsDict();
  const auto found = index.find(id);
  return found == index.end() ? nullptr : found->second;
}

DictionaryPtr ReferenceCollection::Serialize() const {
  ValueList items;
  for (const auto& item : ItemsSorted()) items.emplace_back(item->Serialize());
  return MakeDictionary(
      {{"items", Value::List(std::move(items))}, {"type", Stored::NumberOf(Type())}});
}

void ReferenceCollection::Deserialize(const DictionaryPtr& dictionary) {
  // Nested lists often hold several definitions with one id or none, which must all be kept.
  const Index known = ItemsDict();
  // Each item is matched against the ids from before the loop. Two new items with one id are
  // therefore both added, where a fresh index would merge the second into the first.
  for (const DictionaryPtr& item : Stored::NestedList(dictionary, "items")) Merge(item, known);
  _type = Stored::Member<ReferenceType>(dictionary, "type");
}

void ReferenceCollection::Update(const DictionaryPtr& item) { Merge(item, Index(ItemsDict())); }

void ReferenceCollection::Remove(std::string_view id) {
  ReferenceItems items = Items();
  // Searches from the back, so that of two with one id the one removed is the one GetItem returns.
  const auto last = std::find_if(items.rbegin(), items.rend(),
                                 [id](const auto& item) { return item->Id() == id; });
  // A reverse iterator's base is one past its element, hence the step: in a list of four, a match
  // at index 2 erases index 2.
  if (last != items.rend()) items.erase(std::next(last).base());
  Save(items);
}

DictionaryPtr ReferenceCollection::NewItem() const {
  const ReferenceItems items = Items();
  if (items.empty()) throw OutOfRangeError("There is no definition to model a new one on");
  // The copied fields include the id where Describe lists it. Give the form a new one before
  // Update, which would otherwise reread the last definition instead of adding one.
  return Require(CreateItem(items.back()->Serialize())).Serialize();
}

void ReferenceCollection::ForgetIndexes() {
  _itemsSorted.reset();
  _itemsDict.reset();
}

const ReferenceCollection::Index& ReferenceCollection::ItemsDict() const {
  if (!_itemsDict) {
    _itemsDict.emplace();
    for (const auto& item : Items()) (*_itemsDict)[item->Id()] = item;
  }
  return *_itemsDict;
}

void ReferenceCollection::Merge(const DictionaryPtr& item, const Index& known) {
  if (const auto found = known.find(Stored::Text(item, "id")); found != known.end()) {
    // The object itself is kept, so those who hold it see the change; its Order may differ now,
    // which makes the sorted list stale.
    found->second->Deserialize(item);
    ForgetIndexes();
    return;
  }

  auto created = CreateItem(item);
  if (!created) return;
  ReferenceItems items = Items();
  items.push_back(std::move(created));
  // Where Save is not overridden, the new definition is dropped here.
  Save(items);
}

}  // namespace vantor
