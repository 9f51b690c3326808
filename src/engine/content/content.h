#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/content/field_comparing.h"
#include "engine/content/field_copying.h"
#include "engine/content/field_reading.h"
#include "engine/content/field_storing.h"
#include "engine/content/field_visiting.h"
#include "engine/content/fields.h"
#include "engine/core/system.h"

namespace vantor {

class LayerTable;

// The baked content, by resource path: relative, with forward slashes and without the extension.
// Everything is loaded on first use and then shared. A path that names nothing gives an empty
// result; a file that is there but faulty throws ContentError.
class Content : public EngineOwned<Content> {
 public:
  // The first folder that has a file wins.
  explicit Content(std::vector<std::filesystem::path> folders);
  ~Content();

  // An asset is read from "<path>.json" through its Describe, unless its class has a
  // `static std::shared_ptr<T> LoadAsset(const std::string& path)` for a format of its own.
  template <std::derived_from<Asset> T>
  static std::shared_ptr<T> Load(std::string_view path);

  // A template is a tree of nodes outside the scene that never wakes; Instantiate copies it. Gives
  // its root, or the root's component of type T.
  static Ref<Node> LoadTemplate(std::string_view path);
  template <class T>
  static Ref<T> LoadTemplate(std::string_view path) {
    const Ref<Node> root = LoadTemplate(path);
    return root ? dynamic_cast<T*>(FindOnNode(*root, &IsInstance<T>)) : nullptr;
  }

  // Frees a template that is large and seldom needed, and then every asset that nothing else holds.
  // Copies of the template live on.
  static void UnloadTemplate(std::string_view path);
  static void UnloadUnusedAssets();

  // The extension includes its dot, and is empty when the path already has one.
  static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                       std::string_view extension);
  static std::optional<std::string> ReadFile(std::string_view path, std::string_view extension);
  static std::optional<Value> ReadJson(std::string_view path);

  // The sorted resource paths of all such files in and below a folder.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);

  const LayerTable& Layers();

 private:
  using AssetLoader = std::shared_ptr<Asset> (*)(const std::string& path);

  static std::shared_ptr<Asset> LoadCached(std::string_view path, const std::type_info& type,
                                           AssetLoader loader);

  std::vector<std::filesystem::path> _folders;
  std::shared_ptr<LayerTable> _layers;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> _assets;
  std::map<std::string, std::unique_ptr<Node>, std::less<>> _templates;
};

template <std::derived_from<Asset> T>
std::shared_ptr<T> Content::Load(std::string_view path) {
  const AssetLoader loader = [](const std::string& assetPath) -> std::shared_ptr<Asset> {
    if constexpr (requires { T::LoadAsset(assetPath); }) {
      return T::LoadAsset(assetPath);
    } else {
      const auto json = ReadJson(assetPath);
      if (!json) return nullptr;
      std::shared_ptr<T> asset;
      ReadInline(Source(*json, assetPath + ".json"), asset);
      return asset;
    }
  };
  return std::static_pointer_cast<T>(LoadCached(path, typeid(T), loader));
}

template <class T>
std::shared_ptr<T> LoadNamedAsset(std::string_view path) {
  return Content::Load<T>(path);
}

}  // namespace vantor
