/*
 * Holds the one map from path to resource behind the header's templated loads, which ask Cached
 * first and enter what they fetched through Cache.
 */
#include "foundations/resources_loader_service.h"

#include <algorithm>
#include <map>

#include "engine/core/static_slot.h"

namespace vantor {
namespace {

// The engine owns the resources, so an entry simply reads as empty once it has let one go.
struct Cache final : StaticState {
  bool IsEmpty() const override {
    return std::ranges::none_of(entries, [](const auto& entry) { return bool(entry.second); });
  }
  void Clear() override { entries.clear(); }
  std::string Description() const override { return "ResourcesLoaderService"; }

  std::map<std::string, Ref<Object>, std::less<>> entries;
};

Cache cache;

}  // namespace

void ResourcesLoaderService::Unload(std::string_view resourcePath) {
  cache.entries.erase(std::string(resourcePath));
}

// The map keeps its entries here, but those whose resource went read as empty, so the next Load
// fetches the path again.
void ResourcesLoaderService::UnloadAll() { Content::UnloadUnusedAssets(); }

Ref<Object> ResourcesLoaderService::Cached(std::string_view resourcePath) {
  const auto found = cache.entries.find(resourcePath);
  return found == cache.entries.end() ? nullptr : found->second;
}

void ResourcesLoaderService::Cache(std::string_view resourcePath, const Ref<Object>& resource) {
  // Assigns where emplace would keep the old entry, so a reloaded resource replaces one that reads
  // as empty.
  cache.entries[std::string(resourcePath)] = resource;
}

}  // namespace vantor
