#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/enum_table.h"
#include "engine/core/event.h"
#include "engine/core/system.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings_file.h"
#include "engine/platform/system_info.h"
#include "engine/platform/vibrator.h"

namespace vantor {

struct EngineOptions;

enum class PlatformKind { Linux, Android };
VANTOR_ENUM(PlatformKind, Linux, Android);

struct Locale {
  // From a name such as "pt_BR.UTF-8"; "C" and the like are English.
  static Locale Parse(std::string_view name);

  // ISO codes: "pt" and "BR". The country may be empty.
  std::string language = "en";
  std::string country;

  bool operator==(const Locale&) const = default;
};

// The machine and the operating system, as the game sees them. Beside it: files.h, uuid.h and
// http_request.h, which need no engine.
class Platform : public System, public EngineOwned<Platform> {
 public:
  explicit Platform(const EngineOptions& options);

  // Where saves go, and where the settings file is looked for. Writing a file makes its folder. A
  // second copy of the program on the same data folder stops in the constructor, with a
  // FolderInUseError.
  const std::filesystem::path& DataFolder() const { return _dataFolder; }
  const std::filesystem::path& ConfigFolder() const { return _configFolder; }
  vantor::Preferences& Preferences() { return _preferences; }
  // The user's, for an engine given none. Throws FileError when there is no telling the home.
  static std::filesystem::path DefaultDataFolder();
  SettingsFile& Settings() { return _settings; }

  static std::string Version();
  // A build with cheats on; any other is production.
  bool IsDevelopmentBuild() const { return _isDevelopmentBuild; }
  void SetDevelopmentBuild(bool isDevelopment) { _isDevelopmentBuild = isDevelopment; }

  PlatformKind Kind() const { return _kind; }
  bool IsAndroid() const { return _kind == PlatformKind::Android; }
  std::string Name() const { return EnumName(_kind); }
  // Lets a test reach the code that is meant for phones.
  void PoseAsAndroid(int apiLevel = 33);

  SystemInfo& Info() { return _info; }
  // The user's, but always en-US on an engine with a set date, so that such runs repeat.
  const vantor::Locale& Locale() const { return _locale; }
  // The environment's, for what is said before there is an engine.
  static vantor::Locale UserLocale();
  void SetLocale(vantor::Locale locale) { _locale = std::move(locale); }

  // True unless the setting "offline" says otherwise.
  bool IsReachable() const;
  void SetReachable(bool isReachable);

  // Null on a device without one, which is any but Android.
  vantor::Vibrator* Vibrator() { return IsAndroid() ? &_vibrator : nullptr; }

  // The desktop's clipboard when there is a window, else one of the engine's own.
  std::string Clipboard() const;
  void SetClipboard(std::string text);

  // Opens an http or https address in the browser; anything else gives a warning and false.
  // Without a window nothing is opened, but OnLinkOpened is raised all the same.
  bool OpenLink(const std::string& url);
  Event<const std::string&> OnLinkOpened;

  // The frame loop ends after the current frame. OnQuit is raised by the first call. SIGTERM,
  // SIGINT and SIGHUP call it at the next frame.
  void Quit();
  bool IsQuitting() const { return _isQuitting; }
  Event<> OnQuit;

  void ReadEvents() override;

  // The window reports both. The game is paused while it is minimised or in the background; the
  // events are raised on a change.
  bool HasFocus() const { return _hasFocus; }
  void SetFocus(bool hasFocus);
  Event<bool> OnFocusChanged;
  bool IsPaused() const { return _isPaused; }
  void SetPaused(bool isPaused);
  Event<bool> OnPauseChanged;

  // When off, frames stand still while the game is paused.
  bool RunsInBackground() const { return _runsInBackground; }
  void SetRunsInBackground(bool runs) { _runsInBackground = runs; }

 private:
  std::filesystem::path _dataFolder;
  std::filesystem::path _configFolder;
  // Before anything that reads or writes the folder.
  FolderLock _folderLock;
  vantor::Preferences _preferences;
  SettingsFile _settings;

  bool _hasWindow;
  bool _isDevelopmentBuild;
  PlatformKind _kind = PlatformKind::Linux;
  SystemInfo _info;
  vantor::Locale _locale;
  vantor::Vibrator _vibrator;
  std::string _clipboard;

  bool _isQuitting = false;
  bool _hasFocus = true;
  bool _isPaused = false;
  bool _runsInBackground = false;
};

}  // namespace vantor
