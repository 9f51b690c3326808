/*
 * Keeps the records of one kind in a list and in two maps, by definition id and by record id.
 * Loading sends each saved entry through AddItem, which updates a known record, creates a new one
 * or keeps the raw entry when its definition is missing. A change in an added record comes back
 * through Send, which marks the collection until Save has told its listeners.
 */
#include "data/records/data_collection.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "data/definitions/reference_collection.h"
#include "data/stored.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundations/extensions/rich_text.h"

namespace vantor {

DataCollection::DataCollection(std::shared_ptr<ReferenceCollection> reference)
    : _reference(std::move(reference)) {}

void DataCollection::SetReference(std::shared_ptr<ReferenceCollection> reference) {
  _reference = std::move(reference);
}

const DataCollection::ItemList& DataCollection::ItemsSorted() const {
  if (!_itemsSorted) {
    _itemsSorted = _items;
    // Records of equal Order stay in the order they were added, and those without a definition go
    // last.
    std::ranges::stable_sort(*_itemsSorted, {}, [](const auto& item) {
      return item->Reference() ? item->Reference()->Order() : std::numeric_limits<int64_t>::max();
    });
  }
  return *_itemsSorted;
}

std::shared_ptr<Data> DataCollection::GetItem(std::string_view id) const {
  const auto found = _dictionary.find(id);
  return found == _dictionary.end() ? nullptr : found->second;
}

std::shared_ptr<IReference> DataCollection::GetRef(std::string_view referenceId) const {
  return _reference && !referenceId.empty() ? _reference->GetItem(referenceId) : nullptr;
}

std::shared_ptr<Data> DataCollection::Create(const DictionaryPtr& dictionary,
                                             const std::shared_ptr<IReference>& reference) {
  auto record = Create(reference);
  // Set before Load, so a record that asks for its collection while loading gets this one. Its
  // changes are not listened to until AddItem.
  record->SetDataCollection(this);
  record->Load(dictionary);
  return record;
}

void DataCollection::AddItem(const std::shared_ptr<Data>& data) {
  if (Require(data).Id().empty()) return;

  _items.push_back(data);
  data->SetDataCollection(this);
  // A second record for the same definition takes over this entry, though both stay in the list.
  _dictionary[data->ReferenceId()] = data;
  _dictionaryId[data->Id()] = data;
  _subscriptions += data->OnChangedItem.Add(this, &DataCollection::Send);
}

// Each way of losing a record is noted for ReadLosses, so that the text it came from can be kept.
void DataCollection::AddItem(const DictionaryPtr& dictionary) {
  const std::string id = Stored::Text(dictionary, "id");
  const ReadLosses::InRecord inRecord(id);
  const std::string referenceId = Data::ReadReferenceId(dictionary);
  if (id.empty()) return ReadLosses::Note("a record without an id");
  if (referenceId.empty()) return ReadLosses::Note("an empty \"refId\"");

  if (const auto known = _dictionaryId.find(id); known != _dictionaryId.end()) {
    known->second->Deserialize(dictionary);
    // Deserialize may have read another type from the entry, so the collection's own is put back.
    known->second->SetType(ReferenceType());
    return;
  }

  const auto reference = GetRef(referenceId);
  // Content that lacks the definition now may have it again, so the record goes back as it came.
  if (!reference) _keptWithoutDefinition.push_back(dictionary);
  // For the other kinds a live record is made as well, without a definition. Serialize skips it,
  // so only the kept entry is written and it does not appear twice.
  if (!reference && NeedsDefinitions()) return;
  const auto record = Create(dictionary, reference);
  record->SetType(ReferenceType());
  AddItem(record);
}

void DataCollection::Load(const DictionaryPtr& data) {
  Extract(data);
  // The next Save therefore asks for a write even if the loaded data was already up to date.
  _changed = true;
}

// A record made from the definitions before its file was read is found again in it, so only a
// second record of the same id in the file is a loss.
void DataCollection::Extract(const DictionaryPtr& fullData) {
  std::unordered_set<std::string> ids;
  for (const DictionaryPtr& record : Stored::NestedList(fullData, "items")) {
    const std::string id = Stored::Text(record, "id");
    // Empty ids are left for AddItem to note. A repeated one still goes on to AddItem, which reads
    // it into the first record: of two entries with id "a", the later one's values stay.
    if (!id.empty() && !ids.insert(id).second) {
      const ReadLosses::InRecord inRecord(id);
      ReadLosses::Note("a second record with this id");
    }
    AddItem(record);
  }
}

bool DataCollection::TrySyncLoadedItemsWithReference() {
  if (!_reference) return false;

  const size_t countBefore = _items.size();
  for (const auto& definition : _reference->Items()) {
    // Looks up by definition id, so a definition that has a record gets no second one. Adding does
    // not mark the collection as changed; the result tells the caller that records were added.
    if (!_dictionary.contains(definition->Id())) AddItem(Create(definition));
  }
  return _items.size() > countBefore;
}

void DataCollection::FillItemsFromReference() {
  if (!_reference) {
    Log::Error("!!! ReferenceCollection in " +
               ExtensionMethods::Color(EnumName(ReferenceType()), LogColor::kRed) + " is empty");
  }
  // Without a definition list this does nothing and returns false, so the error above needs no
  // early return.
  TrySyncLoadedItemsWithReference();
}

DictionaryPtr DataCollection::Serialize() const {
  ValueList records;
  records.reserve(_items.size() + _keptWithoutDefinition.size());
  for (const auto& record : _items) {
    if (record->Reference()) records.emplace_back(record->Serialize());
  }
  for (const auto& kept : _keptWithoutDefinition) records.emplace_back(kept);
  return MakeDictionary({{"items", Value::List(std::move(records))}});
}

void DataCollection::Send() {
  _changed = true;
  OnChangedCollection.Raise(*this);
}

void DataCollection::Save() {
  if (!_changed) return;
  // Raised before the flag falls, so listeners still see Changed as true.
  OnSaved.Raise(*this);
  _changed = false;
}

void DataCollection::Dispose() {
  for (const auto& record : _items) record->Dispose();
  _items.clear();
}

}  // namespace vantor
