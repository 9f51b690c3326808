#include "data/definitions/reference.h"

#include "data/definitions/resource_names.h"
#include "data/stored.h"
#include "foundations/resources_loader_service.h"

namespace vantor {

void ReferenceIcon::Describe(Fields& fields) {
  ReferenceBase::Describe(fields);
  fields("icon", _icon);
}

DictionaryPtr ReferenceIcon::Serialize() const {
  auto dictionary = ReferenceBase::Serialize();
  dictionary->Set("icon", _icon);
  return dictionary;
}

void ReferenceIcon::Deserialize(const DictionaryPtr& dictionary) {
  if (!dictionary) return;
  ReferenceBase::Deserialize(dictionary);
  _icon = Stored::Text(dictionary, "icon");
}

std::string ReferenceIcon::GetIcon(const NameParts& additional) const {
  return ResourceNames::GetIcon(*this, additional);
}

std::shared_ptr<Sprite> ReferenceIcon::GetSprite(const NameParts& additional) const {
  return ResourceNames::GetSprite(*this, additional);
}

void ReferenceName::Describe(Fields& fields) {
  ReferenceIcon::Describe(fields);
  fields("name", _name);
}

DictionaryPtr ReferenceName::Serialize() const {
  auto dictionary = ReferenceIcon::Serialize();
  dictionary->Set("name", _name);
  return dictionary;
}

void ReferenceName::Deserialize(const DictionaryPtr& dictionary) {
  if (!dictionary) return;
  ReferenceIcon::Deserialize(dictionary);
  _name = Stored::Text(dictionary, "name");
}

void ReferenceName::NameAfterId() {
  if (_name.empty()) _name = Id() + ".name";
}

void Reference::Describe(Fields& fields) {
  ReferenceName::Describe(fields);
  fields("prefab", _prefab);
  fields("templateObject", _templateObject);
}

DictionaryPtr Reference::Serialize() const {
  auto dictionary = ReferenceName::Serialize();
  dictionary->Set("prefab", _prefab);
  return dictionary;
}

void Reference::Deserialize(const DictionaryPtr& dictionary) {
  if (!dictionary) return;
  ReferenceName::Deserialize(dictionary);
  _prefab = Stored::Text(dictionary, "prefab");
}

Ref<Node> Reference::TemplateObject() const {
  if (_templateObject || _prefab.empty()) return _templateObject;
  return ResourcesLoaderService::Load<Node>(_prefab);
}

}  // namespace vantor
