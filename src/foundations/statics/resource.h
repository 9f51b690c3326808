#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/authored.h"
#include "engine/scene/node.h"

namespace vantor {

// A numbered resource; its path is relative to its container's folder.
class IResource {
 public:
  virtual ~IResource() = default;

  virtual int32_t ID() const = 0;
  virtual std::string Path() const = 0;
};

using ResourceList = std::vector<std::shared_ptr<IResource>>;
using ResourceMap = std::map<int32_t, std::shared_ptr<IResource>>;

class IResourcesContainer {
 public:
  virtual ~IResourcesContainer() = default;

  virtual ResourceList Resources() const = 0;
};

// Base of the rows of a resource table, authored as {"resource": path, "id": number}.
class Resource : public Authored, public IResource {
 public:
  int32_t ID() const override { return _id; }
  std::string Path() const override { return _resource; }

  void Describe(Fields& fields) override;

 protected:
  Resource() = default;

  std::string _resource;
  int32_t _id = 0;
};

// Throws ArgumentError for a repeated id.
ResourceMap IndexResources(const ResourceList& resources);

// Makes copies of numbered templates, each of which it tries to load only once.
class ResourceTemplates {
 public:
  // A template that is missing is logged every time, and gives nothing.
  Ref<Node> Instantiate(const IResource& resource, const std::string& folder, Vec3 position,
                        Quat rotation, const Ref<Node>& parent);

 private:
  std::map<int32_t, Ref<Node>> _loaded;
};

}  // namespace vantor
