/*
 * Collects the stored values of a fixed set of preference keys and turns each into JSON text. The
 * set merges repeated keys, and blank ones are dropped at construction.
 */
#include "devtools/panel/player_prefs_saves_data_accessor.h"

#include "engine/content/json.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"

namespace vantor {

namespace {

bool IsJsonContainer(const std::string& text) {
  try {
    const Value parsed = ParseJson(text);
    // Text such as 12 or true also parses, but is not a container. It is then printed as a JSON
    // string, which keeps it apart from a stored number.
    return parsed.Is<ListPtr>() || parsed.Is<DictionaryPtr>();
  } catch (const FormatError&) {
    return false;
  }
}

}  // namespace

PlayerPrefsSavesDataAccessor::PlayerPrefsSavesDataAccessor(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    if (!Trim(key).empty()) _definedKeys.insert(key);
  }
}

Task<ISaveDataAccessor::SaveData> PlayerPrefsSavesDataAccessor::GetSaveDataAsync(
    CancellationToken) {
  SaveData data;
  for (const std::string& key : _definedKeys) {
    // Absent keys must be left out here, because ExtractValueAsJson would return its error text
    // for them.
    if (Platform::Current().Preferences().HasKey(key)) data[key] = ExtractValueAsJson(key);
  }
  co_return data;
}

std::string PlayerPrefsSavesDataAccessor::ExtractValueAsJson(const std::string& key) {
  const Preferences& store = Platform::Current().Preferences();
  // The types are tried in turn, string first, and the first that the store yields decides the
  // form.
  if (const auto text = store.TryGetString(key)) {
    return IsJsonContainer(*text) ? *text : PrintJson(*text);
  }
  if (const auto whole = store.TryGetInt(key)) return PrintJson(*whole);
  if (const auto real = store.TryGetFloat(key)) return PrintJson(*real);
  return PrintJson("Unknown Type / Parse Error");
}

}  // namespace vantor
