/*
 * Gives definitions their common fields and their dictionary form, both driven by the virtual
 * Describe, so a subclass's fields are included without further code. Construct must run before
 * Data, which looks up the player's record through the shared links.
 */
#include "data/definitions/reference_base.h"

#include "data/definitions/resource_names.h"
#include "data/records/data.h"
#include "engine/content/content.h"

namespace vantor {

void ReferenceBase::Construct(IReferenceSource& referencesService, IPayer& dataService) {
  // Only the addresses are kept, so both services must outlive every use of the links.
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
  return Fields::Store<Authored>(*this, TypeName(typeid(*this)));
}

void ReferenceBase::Deserialize(const DictionaryPtr& dictionary) {
  // A null dictionary leaves all fields as they were.
  if (!dictionary) return;
  const Value form(dictionary);
  Fields::Read<Authored>(Source(form, "the dictionary form of " + TypeName(typeid(*this))), *this);
}

std::string ReferenceBase::GetString(const NameParts& strings) const {
  return ResourceNames::GetString(*this, strings);
}

std::shared_ptr<Data> ReferenceBase::Data() const {
  return DataLinks::records->GetData<vantor::Data>(Type(), _id);
}

}  // namespace vantor
