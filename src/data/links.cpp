/*
 * Finds player records by kind and definition id on top of the virtual FindDatas. The untyped
 * lookups go through GetDatas and throw for a kind that is not kept, while the GetData templates
 * use FindData and give null.
 */
#include "data/links.h"

#include "data/records/data_collection.h"

namespace vantor {

int64_t IPayer::GetDependence(ReferenceType, std::string_view) const {
  throw NotSupportedError("GetDependence is not implemented");
}

std::shared_ptr<DataCollection> IPayer::GetDatas(ReferenceType type) const {
  auto collection = FindDatas(type);
  if (!collection) throw KeyNotFoundError("There are no records of kind " + EnumName(type));
  return collection;
}

std::shared_ptr<Data> IPayer::GetData(ReferenceType type, std::string_view id) const {
  return GetDatas(type)->GetItem(id);
}

std::shared_ptr<Data> IPayer::GetData(const ReferenceGetter& getter) const {
  return GetData(getter.ReferenceType(), getter.ReferenceId());
}

std::shared_ptr<Data> IPayer::FindData(ReferenceType type, std::string_view id) const {
  const auto collection = FindDatas(type);
  // The null passes unharmed through the template's pointer cast.
  return collection ? collection->GetItem(id) : nullptr;
}

}  // namespace vantor
