/*
 * Adds icon, name and scene template to a definition, one layer per class, each Describe calling
 * its base's first so that the inherited fields load too. Icon lookups are passed on to
 * ResourceNames.
 */
#include "data/definitions/reference.h"

#include "data/definitions/resource_names.h"
#include "foundations/resources_loader_service.h"

namespace vantor {

void ReferenceIcon::Describe(Fields& fields) {
  ReferenceBase::Describe(fields);
  fields("icon", _icon);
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

void ReferenceName::NameAfterId() {
  // An authored name is kept. The id must be final by now, since a later change does not reach the
  // name.
  if (_name.empty()) _name = Id() + ".name";
}

void Reference::Describe(Fields& fields) {
  ReferenceName::Describe(fields);
  fields("prefab", _prefab);
  fields("templateObject", _templateObject);
}

Ref<Node> Reference::TemplateObject() const {
  // An assigned template wins over the path, and with neither the result is null.
  if (_templateObject || _prefab.empty()) return _templateObject;
  return ResourcesLoaderService::Load<Node>(_prefab);
}

}  // namespace vantor
