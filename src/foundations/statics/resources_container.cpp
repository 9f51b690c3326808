/*
 * Resolves an id through a map of the subclass's rows and lets ResourceTemplates place a copy
 * under the container node.
 */
#include "foundations/statics/resources_container.h"

#include "engine/content/content.h"

namespace vantor {

Ref<Node> ResourcesContainer::InstantiateResource(int32_t id, Vec3 position, Quat rotation) {
  // Indexed on the first request and then kept, so rows that GetResources gives later are not
  // seen.
  if (!_dictionary) _dictionary = IndexResources(Resources());

  const auto found = _dictionary->find(id);
  if (found == _dictionary->end()) return nullptr;
  return _loadedResources.Instantiate(*found->second, _path, position, rotation, _container);
}

Ref<Node> ResourcesContainer::Instantiate(int32_t id, Vec3 position, Quat rotation,
                                          const ValueList&) {
  return InstantiateResource(id, position, rotation);
}

void ResourcesContainer::Describe(Fields& fields) {
  fields("container", _container);
  fields("path", _path);
  fields("syncronize", _syncronize);
}

void ResourcesContainer::HandleStart() {
  // An authored container wins over the component's own node.
  if (!_container) _container = &GetNode();
}

}  // namespace vantor
