#include "data/values/reference_resource.h"

#include "data/stored.h"

namespace vantor {

void ReferenceResource::Describe(Fields& fields) {
  Reference::Describe(fields);
  fields("defaultValue", _defaultValue);
  fields("isVisible", _isVisible);
  fields("pageOnClick", _pageOnClick);
  fields("itemType", _itemType);
}

DictionaryPtr ReferenceResource::Serialize() const {
  auto dictionary = Reference::Serialize();
  dictionary->Set("defaultValue", _defaultValue);
  dictionary->Set("isVisible", _isVisible);
  dictionary->Set("pageOnClick", Stored::NumberOf(_pageOnClick));
  dictionary->Set("itemType", Stored::NumberOf(_itemType));
  return dictionary;
}

void ReferenceResource::Deserialize(const DictionaryPtr& dictionary) {
  Reference::Deserialize(dictionary);
  _defaultValue = Stored::Real(dictionary, "defaultValue");
  _isVisible = Stored::Flag(dictionary, "isVisible");
  _pageOnClick = Stored::Member<Page>(dictionary, "pageOnClick");
  _itemType = Stored::Member<UIItemType>(dictionary, "itemType");
}

void ReferenceResources::Describe(Fields& fields) {
  FixedReferenceList::Describe(fields);
  fields("defaultFilter", _defaultFilter);
  fields("filterShops", _filterShops);
}

}  // namespace vantor
