/*
 * Finds a resource by its id in an index and places a copy of its template under the service's own
 * node, which is destroyed with the service.
 */
#include "services/container_service.h"

#include "engine/scene/scene.h"

namespace vantor {

ContainerService::ContainerService(std::string path)
    : _container(Node::Create("path")), _path(std::move(path)) {}

ContainerService::~ContainerService() { Destroy(_container); }

const ResourceMap& ContainerService::Dictionary() const {
  // GetResources is pure virtual here, so the constructor cannot build the index. Once built it is
  // kept, and later changes to the list do not show.
  if (!_dictionary) _dictionary = IndexResources(GetResources());
  return *_dictionary;
}

Ref<Node> ContainerService::InstantiateResource(int32_t id, Vec3 position, Quat rotation) {
  const auto found = Dictionary().find(id);
  if (found == Dictionary().end()) return nullptr;
  return _loadedResources.Instantiate(*found->second, _path, position, rotation, _container);
}

Ref<Node> ContainerService::Instantiate(int32_t id, Vec3 position, Quat rotation,
                                        const ValueList&) {
  return InstantiateResource(id, position, rotation);
}

}  // namespace vantor
