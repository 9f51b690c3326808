/*
 * Holds what every record shares: its identity, its link to a definition and the base of its saved
 * form. The definition id is stored apart from the definition, so it stays known when the
 * definition is null. Setters that call Send reach the collection through OnChangedItem.
 */
#include "data/records/data.h"

#include "data/records/data_collection.h"
#include "data/stored.h"
#include "foundations/statics/component_base.h"

namespace vantor {

Data::Data(std::shared_ptr<IReference> reference)
    : _reference(std::move(reference)), _id(ComponentBase::GetUniqueID()) {
  // The record already has its new id here, but the type stays None and the definition id empty
  // until Deserialize or SetType fills them.
  if (!_reference) return;
  _referenceId = _reference->Id();
  _type = _reference->Type();
}

void Data::Construct(IReferenceSource& referencesService, IPayer& dataService) {
  ReferenceBase::Construct(referencesService, dataService);
}

Ref<DataCollection> Data::DataCollection() const {
  if (_dataCollection) return _dataCollection;
  return DataLinks::records->GetDatas(Type()).get();
}

void Data::SetDataCollection(Ref<vantor::DataCollection> collection) {
  _dataCollection = std::move(collection);
}

void Data::SetInstanceId(std::string id) {
  _instanceId = std::move(id);
  Send();
}

std::string Data::AmountString() const { return std::to_string(Truncate<int64_t>(AmountValue())); }

// Saves are serialized on every physics step, so the texts are copied once and the entries that
// most kinds add after these fit without a second allocation.
DictionaryPtr Data::Serialize() const {
  constexpr size_t kUsualFieldCount = 6;
  auto data = std::make_shared<Dictionary>();
  data->Reserve(kUsualFieldCount);
  data->Set("id", _id);
  data->Set("refId", _referenceId);
  if (SaveRefType()) data->Set("type", Stored::NumberOf(Type()));
  return data;
}

void Data::Deserialize(const DictionaryPtr& data) {
  // Replaces the id that the constructor made, so a loaded record keeps its saved identity.
  _id = Stored::Text(data, "id");
  _referenceId = ReadReferenceId(data);
  if (SaveRefType()) _type = Stored::Member<ReferenceType>(data, "type");
}

std::string Data::ReadReferenceId(const DictionaryPtr& data) {
  // "refId" wins when both keys are present.
  return Stored::Text(data, data && data->Contains("refId") ? "refId" : "referenceId");
}

}  // namespace vantor
