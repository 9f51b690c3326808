#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/value.h"
#include "foundations/statics/resource.h"

namespace vantor {

class Node;

// Base of a service that has a table of numbered resources and a node to hold what it creates.
class ContainerService : public Object {
 public:
  ContainerService(const ContainerService&) = delete;
  ContainerService& operator=(const ContainerService&) = delete;
  ~ContainerService() override;

  const Ref<Node>& Container() const { return _container; }
  ResourceList Resources() const { return GetResources(); }
  // Built on first use; throws ArgumentError when an id is repeated.
  const ResourceMap& Dictionary() const;

  // A copy of the resource's template under the container. Empty for an unknown id, and with an
  // error logged when the template is missing.
  Ref<Node> InstantiateResource(int32_t id, Vec3 position, Quat rotation);
  Ref<Node> Instantiate(int32_t id, Vec3 position, Quat rotation,
                        const ValueList& instantiationData = {});

 protected:
  // The path is put before each resource's own.
  explicit ContainerService(std::string path);

  virtual ResourceList GetResources() const = 0;
  const std::string& Path() const { return _path; }

 private:
  Ref<Node> _container;
  std::string _path;
  mutable std::optional<ResourceMap> _dictionary;
  ResourceTemplates _loadedResources;
};

}  // namespace vantor
