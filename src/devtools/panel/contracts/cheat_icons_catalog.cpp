/*
 * Builds a map from the authored entries on the first look-up and answers later look-ups from it,
 * until setting a log service drops it.
 */
#include "devtools/panel/contracts/cheat_icons_catalog.h"

#include "devtools/panel/contracts/cheat_panel_services.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"

namespace vantor {

void CheatIconsCatalog::Entry::Describe(Fields& fields) {
  fields("Key", Key);
  fields("Icon", Icon);
}

bool CheatIconsCatalog::TryGetIcon(const std::string& key, std::shared_ptr<Texture>& icon) {
  EnsureCache();
  const auto found = _cache->find(key);
  // An entry without an icon still holds its key, so it yields false just as an unknown key does.
  icon = found == _cache->end() ? nullptr : found->second;
  return icon != nullptr;
}

void CheatIconsCatalog::SetLogService(const Ref<ICheatLogService>& logService) {
  _logService = logService;
  // Duplicates are noticed only while the map is built, so it must be built again for the new
  // service to hear of them.
  _cache.reset();
}

void CheatIconsCatalog::Describe(Fields& fields) { fields("entries", _entries); }

void CheatIconsCatalog::EnsureCache() {
  if (_cache) return;

  _cache.emplace();
  const std::string name = Split(AssetPath(), '/').back();
  for (const Entry& entry : _entries) {
    // Blank keys are skipped, but the others are stored untrimmed: " gold" and "gold" are two
    // keys.
    if (Trim(entry.Key).empty()) continue;
    const bool isNew = _cache->emplace(entry.Key, entry.Icon).second;
    if (isNew || !_logService) continue;
    _logService->LogWarning(
        Format("Duplicate cheat icon key '{0}' in catalog '{1}'.", entry.Key, name), *this);
  }
}

}  // namespace vantor
