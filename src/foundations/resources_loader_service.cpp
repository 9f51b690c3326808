#include "foundations/resources_loader_service.h"

#include <map>

namespace vantor {
namespace {

// The engine owns the resources, so an entry simply reads as empty once it has let one go.
std::map<std::string, Ref<Object>, std::less<>> cache;

}  // namespace

void ResourcesLoaderService::Unload(std::string_view resourcePath) {
  cache.erase(std::string(resourcePath));
}

void ResourcesLoaderService::UnloadAll() { Content::UnloadUnusedAssets(); }

Ref<Object> ResourcesLoaderService::Cached(std::string_view resourcePath) {
  const auto found = cache.find(resourcePath);
  return found == cache.end() ? nullptr : found->second;
}

void ResourcesLoaderService::Cache(std::string_view resourcePath, const Ref<Object>& resource) {
  cache[std::string(resourcePath)] = resource;
}

}  // namespace vantor
