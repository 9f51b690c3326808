/*
 * Turns resource rows into a map by id and makes nodes from their templates, which are cached by
 * id.
 */
#include "foundations/statics/resource.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace vantor {

void Resource::Describe(Fields& fields) {
  fields("resource", _resource);
  fields("id", _id);
}

ResourceMap IndexResources(const ResourceList& resources) {
  ResourceMap byId;
  for (const auto& resource : resources) {
    if (!byId.emplace(Require(resource).ID(), resource).second) {
      throw ArgumentError(Format("Two resources have the id {0}", resource->ID()));
    }
  }
  return byId;
}

Ref<Node> ResourceTemplates::Instantiate(const IResource& resource, const std::string& folder,
                                         Vec3 position, Quat rotation, const Ref<Node>& parent) {
  // No separator is added, so the folder brings its own slash: "FX/" and "Smoke" give "FX/Smoke".
  const std::string path = folder + resource.Path();
  // An empty result is stored too, which prevents a second try. The id alone is the key, so it
  // keeps its first template even when a later call names another folder.
  if (!_loaded.contains(resource.ID())) _loaded.emplace(resource.ID(), Content::LoadTemplate(path));

  const Ref<Node> original = _loaded.at(resource.ID());
  if (!original) {
    Log::Error(Format("Loading error: '{0}'", path));
    return nullptr;
  }
  return vantor::Instantiate(original, {parent, position, rotation});
}

}  // namespace vantor
