#pragma once

#include <optional>
#include <string>

#include "foundations/statics/resource.h"
#include "foundations/statics/static_behaviour.h"

namespace vantor {

// A singleton that creates templates by number and keeps the copies under one node.
class ResourcesContainer : public StaticBehaviour, public IResourcesContainer {
 public:
  ResourceList Resources() const override { return GetResources(); }

  // Empty for an unknown id or a missing template.
  Ref<Node> InstantiateResource(int32_t id, Vec3 position, Quat rotation);
  Ref<Node> Instantiate(int32_t id, Vec3 position, Quat rotation, const ValueList& extraData = {});

  void Describe(Fields& fields) override;

 protected:
  virtual ResourceList GetResources() const = 0;
  void HandleStart() override;

  Ref<Node> _container;
  std::string _path = "FX/";

 private:
  bool _syncronize = false;
  std::optional<ResourceMap> _dictionary;
  ResourceTemplates _loadedResources;
};

}  // namespace vantor
