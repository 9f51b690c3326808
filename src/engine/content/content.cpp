/*
 * Finds resources by path in a list of folders and serves them as text, JSON, node templates or
 * shared assets. Templates and assets are cached: a template stays until it is unloaded by its
 * path, an asset until UnloadUnusedAssets finds that only the cache holds it. A path with no file
 * gives an empty result, while a file that fails to be read or parsed throws ContentError.
 */
#include "engine/content/content.h"

#include <set>

#include "engine/content/json.h"
#include "engine/content/template_builder.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/scene/layer_table.h"

namespace vantor {

namespace fs = std::filesystem;

namespace {

// Far above the largest baked file, which holds well under a megabyte.
constexpr size_t kMostContentBytes = 64 << 20;

// Paths are sometimes built from saved ids, and must not lead out of the content.
bool StaysInside(std::string_view path) {
  for (const std::string& step : Split(path, '/')) {
    // An empty step can come from a leading slash, and joining an absolute path to a folder would
    // discard the folder. "../a" and "a//b" are refused as well.
    if (step.empty() || step == "..") return false;
  }
  return true;
}

}  // namespace

Content::Content(std::vector<fs::path> folders) : _folders(std::move(folders)) {}

Content::~Content() = default;

Ref<Node> Content::LoadTemplate(std::string_view path) {
  auto& templates = Current()._templates;
  if (const auto known = templates.find(path); known != templates.end()) return known->second.get();

  const auto json = ReadJson(path);
  if (!json) return nullptr;

  // Cached before its fields are read, since they may lead back to it.
  TemplateBuilder builder(std::string(path), *json);
  const auto entry = templates.emplace(path, builder.BuildNodes()).first;
  try {
    builder.ReadComponents();
  } catch (...) {
    // A template whose components failed to load must not be found by the next call as if it were
    // whole.
    templates.erase(entry);
    throw;
  }
  return entry->second.get();
}

void Content::UnloadTemplate(std::string_view path) {
  // The template goes first, since it may hold the last outside references to assets that can then
  // be freed.
  Current()._templates.erase(std::string(path));
  UnloadUnusedAssets();
}

void Content::UnloadUnusedAssets() {
  // A count of one is the cache's own reference.
  const auto isUnused = [](const auto& entry) { return entry.second.use_count() <= 1; };
  // Freeing a material can leave its texture unused.
  while (std::erase_if(Current()._assets, isUnused) > 0) {
  }
}

std::optional<fs::path> Content::FindFile(std::string_view path, std::string_view extension) {
  if (!StaysInside(path)) return std::nullopt;
  // The order of the folders matters: the first that has the file hides the same path in later
  // ones.
  for (const fs::path& folder : Current()._folders) {
    // The extension is appended, not replaced, so a dot in the name survives: "a.b" becomes
    // "a.b.json".
    fs::path file = folder / std::string(path).append(extension);
    std::error_code error;
    // With the error code, a path that cannot be examined counts as not found and does not throw.
    if (fs::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Content::ReadFile(std::string_view path, std::string_view extension) {
  const auto file = FindFile(path, extension);
  if (!file) return std::nullopt;
  try {
    return ReadWholeFile(*file, kMostContentBytes);
  } catch (const FileError& error) {
    throw ContentError(error.what());
  }
}

std::optional<Value> Content::ReadJson(std::string_view path) {
  const auto text = ReadFile(path, ".json");
  if (!text) return std::nullopt;
  try {
    return ParseJson(*text);
  } catch (const FormatError& error) {
    throw ContentError(Format("{0}.json: {1}", path, error.what()));
  }
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
  // The empty folder is the whole content.
  if (!folder.empty() && !StaysInside(folder)) return {};
  // Lists a path once even if several folders have it, and puts the result in order.
  std::set<std::string> paths;
  for (const fs::path& root : Current()._folders) {
    std::error_code error;
    // A root that lacks the folder sets `error` and gives an empty range, so the other roots are
    // still listed.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
      if (entry.path().extension() != extension) continue;
      // Relative to the root, not to `folder`, so "UI/Button.json" is listed as "UI/Button", which
      // ReadFile accepts with the same extension.
      paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
  }
  return {paths.begin(), paths.end()};
}

const LayerTable& Content::Layers() {
  // Loaded at first use and kept. A missing table throws below, so callers need no check for null.
  if (!_layers) _layers = Load<LayerTable>("Engine/Layers");
  if (!_layers) throw ContentError("Engine/Layers.json is missing: the content has not been baked");
  return *_layers;
}

std::shared_ptr<Asset> Content::LoadCached(std::string_view path, const std::type_info& type,
                                           AssetLoader loader) {
  auto& assets = Current()._assets;
  // The type is part of the key, so one path asked for as two types gives two assets.
  const std::pair key(std::type_index(type), std::string{path});
  if (const auto known = assets.find(key); known != assets.end()) return known->second;

  // A missing asset is looked for again next time, since it may yet be written.
  const std::shared_ptr<Asset> asset = loader(key.second);
  if (!asset) return nullptr;
  asset->SetAssetPath(key.second);
  // If the loader has cached the same key on its way, emplace keeps that entry and it is the one
  // returned, so all callers share one asset.
  return assets.emplace(key, asset).first->second;
}

}  // namespace vantor
