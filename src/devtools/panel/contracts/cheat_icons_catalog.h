#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/authored.h"
#include "engine/core/ref.h"

namespace vantor {

class ICheatLogService;
class Texture;

// The cheats' icons by key. Of two entries with one key, the first counts.
class CheatIconsCatalog : public Asset {
 public:
  struct Entry {
    std::string Key;
    std::shared_ptr<Texture> Icon;

    void Describe(Fields& fields);
  };

  bool TryGetIcon(const std::string& key, std::shared_ptr<Texture>& icon);
  // Repeated keys are reported to it at the next look-up.
  void SetLogService(const Ref<ICheatLogService>& logService);

  void Describe(Fields& fields) override;

 private:
  void EnsureCache();

  std::vector<Entry> _entries;
  std::optional<std::map<std::string, std::shared_ptr<Texture>>> _cache;
  Ref<ICheatLogService> _logService;
};

}  // namespace vantor
