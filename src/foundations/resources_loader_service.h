#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/content/content.h"
#include "engine/core/task.h"
#include "engine/scene/node.h"

namespace vantor {

// A shared_ptr for an asset; a Ref for a template's root node or a component on it.
template <class T>
using Loaded = std::conditional_t<std::is_base_of_v<Asset, T>, std::shared_ptr<T>, Ref<T>>;

// Loads resources through one cache that is keyed by the path alone. A path that names nothing
// gives an empty result and is tried again next time.
class ResourcesLoaderService : public Object {
 public:
  // Throws InvalidCastError when the path was first loaded as something else.
  template <class T>
  static Loaded<T> Load(std::string_view resourcePath);

  // Takes a frame unless the path is cached, and is empty where Load would throw.
  template <class T>
  static Task<Loaded<T>> LoadAsync(std::string resourcePath);

  // Forgets the path without releasing its resource.
  virtual void Unload(std::string_view resourcePath);
  // Releases the assets that nothing uses.
  virtual void UnloadAll();

 private:
  static Ref<Object> Cached(std::string_view resourcePath);
  static void Cache(std::string_view resourcePath, const Ref<Object>& resource);

  template <class T>
  static Loaded<T> Cast(const Ref<Object>& resource);
};

template <class T>
Loaded<T> ResourcesLoaderService::Load(std::string_view resourcePath) {
  if (const Ref<Object> cached = Cached(resourcePath)) {
    if (Loaded<T> resource = Cast<T>(cached)) return resource;
    throw InvalidCastError(std::string(resourcePath) + " is not a " + TypeName<T>());
  }

  Ref<Object> source;
  if constexpr (std::is_base_of_v<Asset, T>) {
    source = Content::Load<T>(resourcePath).get();
  } else {
    source = Content::LoadTemplate(resourcePath);
  }
  Loaded<T> resource = Cast<T>(source);
  if (resource) Cache(resourcePath, source);
  return resource;
}

template <class T>
Task<Loaded<T>> ResourcesLoaderService::LoadAsync(std::string resourcePath) {
  if (!Cached(resourcePath)) co_await NextFrame();
  const Ref<Object> cached = Cached(resourcePath);
  co_return cached ? Cast<T>(cached) : Load<T>(resourcePath);
}

template <class T>
Loaded<T> ResourcesLoaderService::Cast(const Ref<Object>& resource) {
  if constexpr (std::is_base_of_v<Asset, T>) {
    T* asset = resource.As<T>().Get();
    return asset ? Share(asset) : nullptr;
  } else if constexpr (std::is_same_v<T, Node>) {
    return resource.As<Node>();
  } else {
    const Ref<Node> root = resource.As<Node>();
    return root ? root->GetComponent<T>() : nullptr;
  }
}

}  // namespace vantor
