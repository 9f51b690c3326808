/*
 * Keeps one record of a collection chosen. The choice is held twice: as a flag in each record,
 * which is what gets saved, and as a pointer in the collection, which Current fills from the flags
 * when it is empty. SetCurrent changes both together, so a switch should go through it and not
 * through a record's own SetCurrentState.
 */
#include "data/selectable/data_selectable_object.h"

#include <algorithm>

#include "data/stored.h"
#include "foundations/extensions/service_extensions.h"

namespace vantor {

DataSelectableObject::DataSelectableObject(std::shared_ptr<IReference> reference)
    : Data(std::move(reference)), _isCurrent(IsDefault()) {}

bool DataSelectableObject::IsDefault() const {
  const auto definition = ReferenceAs<ReferenceSelectableObject>();
  return definition && definition->IsDefault();
}

void DataSelectableObject::SetCurrentState(bool state) {
  // An unchanged flag sends nothing, so a switch notifies just for the records that flip.
  if (state == _isCurrent) return;
  _isCurrent = state;
  Send();
}

DictionaryPtr DataSelectableObject::Serialize() const {
  auto data = Data::Serialize();
  data->Set("value", _isCurrent);
  return data;
}

void DataSelectableObject::Deserialize(const DictionaryPtr& data) {
  Data::Deserialize(data);
  _isCurrent = Stored::Flag(data, "value");
}

std::shared_ptr<DataSelectableObject> DataSelectableObjects::Current() const {
  if (_current) return _current;

  const auto records = Records();
  auto found = std::ranges::find_if(records, &DataSelectableObject::IsCurrent);
  if (found == records.end())
    found = std::ranges::find_if(records, &DataSelectableObject::IsDefault);
  // A miss is not remembered, so the next call searches again.
  if (found != records.end()) _current = *found;
  return _current;
}

void DataSelectableObjects::SetCurrent(const std::shared_ptr<DataSelectableObject>& record) {
  if (record == _current) return;
  // The pointer moves before the flags, so code that runs on a record's Send already gets the new
  // record from Current.
  _current = record;
  for (const auto& each : Records()) each->SetCurrentState(each == record);
  Send();
}

std::shared_ptr<DataSelectableObject> DataSelectableObjects::GetRandom(
    const ItemList& inScene) const {
  // A copy, so the erasing below leaves the collection as it is.
  auto candidates = Records();
  std::erase_if(candidates, [&](const std::shared_ptr<Data>& record) {
    return std::ranges::find(inScene, record) != inScene.end();
  });
  return candidates.empty() ? nullptr : ServiceExtensions::RandomElement(candidates);
}

}  // namespace vantor
