/*
 * Names the content fields of a resource and of the resource table, with the base class describing
 * its own first; a field left out here keeps its initializer.
 */
#include "data/values/reference_resource.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceResource);
VANTOR_CONTENT_TYPE(ReferenceResources);

void ReferenceResource::Describe(Fields& fields) {
  Reference::Describe(fields);
  fields("defaultValue", _defaultValue);
  fields("isVisible", _isVisible);
  fields("pageOnClick", _pageOnClick);
  fields("itemType", _itemType);
}

void ReferenceResources::Describe(Fields& fields) {
  FixedReferenceList::Describe(fields);
  fields("defaultFilter", _defaultFilter);
  fields("filterShops", _filterShops);
}

}  // namespace vantor
