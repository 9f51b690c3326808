#include "data/definitions/reference_base.h"

#include "data/definitions/resource_names.h"
#include "data/records/data.h"
#include "data/stored.h"
#include "engine/content/content.h"

namespace vantor {

void ReferenceBase::Construct(IReferenceSource& referencesService, IPayer& dataService) {
  DataLinks::definitions = &referencesService;
  DataLinks::records = &dataService;
}

void ReferenceBase::Describe(Fields& fields) {
  fields("id", _id);
  fields("type", _type);
  fields("order", _order);
  fields("clearVersion", _clearVersion);
  fields("draw", _draw);
  fields("shortCode", _shortCode);
}

DictionaryPtr ReferenceBase::Serialize() const {
  return MakeDictionary(
      {{"id", _id}, {"order", _order}, {"type", Stored::NumberOf(Type())}, {"draw", _draw}});
}

void ReferenceBase::Deserialize(const DictionaryPtr& dictionary) {
  if (!dictionary) return;
  _id = Stored::Text(dictionary, "id");
  _order = Stored::Whole(dictionary, "order");
  _type = Stored::Member<ReferenceType>(dictionary, "type");
  _draw = Stored::Flag(dictionary, "draw");
}

std::string ReferenceBase::GetString(const NameParts& strings) const {
  return ResourceNames::GetString(*this, strings);
}

std::shared_ptr<Data> ReferenceBase::Data() const {
  return DataLinks::records->GetData<vantor::Data>(Type(), _id);
}

}  // namespace vantor
