#include "devtools/panel/player_prefs_saves_data_accessor.h"

#include "engine/content/json.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"

namespace vantor {

namespace {

bool IsJsonContainer(const std::string& text) {
  try {
    const Value parsed = ParseJson(text);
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
    if (Platform::Current().Preferences().HasKey(key)) data[key] = ExtractValueAsJson(key);
  }
  co_return data;
}

// A read of the wrong type gives its default, so two reads with different defaults agree only on
// the type that is stored.
std::string PlayerPrefsSavesDataAccessor::ExtractValueAsJson(const std::string& key) {
  const Preferences& store = Platform::Current().Preferences();

  const std::string text = store.GetString(key, "a");
  if (text == store.GetString(key, "b")) return IsJsonContainer(text) ? text : PrintJson(text);

  const int32_t whole = store.GetInt(key, 0);
  if (whole == store.GetInt(key, 1)) return PrintJson(whole);

  const float real = store.GetFloat(key, 0);
  if (real == store.GetFloat(key, 1)) return PrintJson(real);

  return PrintJson("Unknown Type / Parse Error");
}

}  // namespace vantor
