/*
 * Offers three entries that don't depend on the game's rules: deleting the saves, asking for a
 * language and showing the rating window. Only the first one changes saved data. The other two
 * answer with a warning when the request can't be met, which for the language is every time.
 */
#include "devtools/cheats/common_cheats.h"

#include "devtools/cheats/cheat_groups.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "screens/windows_service.h"
#include "services/saves/data_service.h"
#include "services/saves/files_service.h"

namespace vantor {

void CommonCheats::ResetProgress() {
  // What is still on its way to the disk would otherwise make files again.
  _data.Files().FinishWrites();
  // Runs only after the pending writes are done, since the order decides whether the files stay
  // deleted.
  _data.Files().Config()->Clear();
  Log::Info("[Cheats] Save files are deleted. Restart the app for a clean start.");
}

void CommonCheats::SetLanguage(Language language) {
  Log::Warning(Format(
      "[Cheats] Language switching is not supported by the project. Requested {0}, running {1}.",
      language, LanguageExtensions::DeviceLanguage()));
}

void CommonCheats::ShowRateUs() {
  // Readiness is tested first, so the window is not tried before the data is there. Both kinds of
  // refusal end in the same warning.
  if (_data.IsReady() && _windows.TryShowRateUs()) return;
  Log::Warning("[Cheats] Rate Us cannot be shown now: the service refused.");
}

// The language entry starts with English as its argument, and its action reads the panel's value
// back as a Language.
CheatTable CommonCheats::Cheats() {
  CheatTable table;
  table.cheats = {
      {.cheat = {CheatGroups::kProgress, "Reset Progress", 20},
       .description = {{"Удаляет файлы сохранений. Прогресс в памяти остаётся до перезапуска."}},
       .tags = {"progress", "reset", "save", "wipe"},
       .run = [this](const Value&) { ResetProgress(); }},
      {.cheat = {CheatGroups::kDebugTools, "Set Language", 30},
       .description =
           {{"Заглушка: проект берёт язык системы при старте и не переключает его в рантайме."}},
       .tags = {"language", "localization", "stub"},
       .argument = {{"language", Language::English}},
       .run = [this](const Value& language) { SetLanguage(language.As<Language>()); }},
      {.cheat = {CheatGroups::kDebugTools, "Show Rate Us", 40},
       .description = {{"Показывает окно оценки игры, если сервис разрешает показ."}},
       .tags = {"rate", "review", "store"},
       .run = [this](const Value&) { ShowRateUs(); }},
  };
  return table;
}

}  // namespace vantor
