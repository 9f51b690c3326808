#include "engine/platform/platform.h"

#include <SDL_clipboard.h>
#include <SDL_error.h>
#include <SDL_misc.h>
#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/platform/build_info.h"
#include "engine/platform/files.h"
#include "engine/platform/save_writer.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

std::string_view Environment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

// Without HOME, the one that the password database gives; never the folder the game starts from.
fs::path HomeFolder() {
  if (const fs::path home = Environment("HOME"); home.is_absolute()) return home;
  const passwd* user = getpwuid(getuid());
  if (user && user->pw_dir && fs::path(user->pw_dir).is_absolute()) return user->pw_dir;
  throw FileError("Vantor cannot tell where to keep its saves: HOME is not set");
}

fs::path UserFolder(const fs::path& chosen, const char* variable, std::string_view underHome) {
  if (!chosen.empty()) return chosen;
  const fs::path base = Environment(variable);
  return (base.is_absolute() ? base : HomeFolder() / underHome) / "vantor";
}

volatile std::sig_atomic_t isQuitAsked = 0;

void AskToQuit(int) { isQuitAsked = 1; }

// By default these signals end the program in mid-write. Ignored, a write past the file-size limit
// fails as it would on a full disk, and one to a closed pipe (a log read by a program that has
// ended) fails too, which the writers already handle. A request to end is taken at the next frame
// as the window's close button is, without going through the window's queue of events, which a
// flood of input can fill. One that was ignored when the game started, as nohup leaves SIGHUP and a
// shell SIGINT for a program in the background, stays ignored.
void HandleSignals() {
  [[maybe_unused]] static const bool isHandled = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    struct sigaction action {};
    action.sa_handler = AskToQuit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
      struct sigaction before {};
      if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
      sigaction(signal, &action, nullptr);
    }
    return true;
  }();
}

bool IsWebAddress(std::string_view url) {
  const std::string lower = ToLower(url);
  return (lower.starts_with("http://") || lower.starts_with("https://")) &&
         std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
}

}  // namespace

Locale Locale::Parse(std::string_view name) {
  const auto codes = Split(ReplaceAll(name.substr(0, name.find_first_of(".@")), "-", "_"), '_');
  if (codes.empty() || codes[0].size() < 2 || codes[0].size() > 3) return {};
  return {ToLower(codes[0]), codes.size() > 1 ? ToUpper(codes.back()) : ""};
}

Platform::Platform(const EngineOptions& options)
    : _dataFolder(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder),
      _configFolder(UserFolder(options.configFolder, "XDG_CONFIG_HOME", ".config")),
      _folderLock(_dataFolder),
      _preferences(_dataFolder / "preferences.json"),
      _settings(_configFolder / "settings.json"),
      _hasWindow(options.video == VideoMode::Window),
      _isDevelopmentBuild(BuildInfo::HasCheats()),
      _info(SystemInfo::Detect()),
      _locale(options.date ? vantor::Locale{"en", "US"} : UserLocale()) {
  HandleSignals();
  // Without the lock another copy may be writing them.
  if (_folderLock.IsHeld()) {
    ReplaySaveJournal(_dataFolder);
    RemoveTemporaryFiles(_dataFolder);
  }
}

void Platform::ReadEvents() {
  if (isQuitAsked) Quit();
}

Locale Platform::UserLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (!Environment(variable).empty()) return Locale::Parse(Environment(variable));
  }
  return {};
}

fs::path Platform::DefaultDataFolder() { return UserFolder({}, "XDG_DATA_HOME", ".local/share"); }

std::string Platform::Version() { return BuildInfo::Version(); }

void Platform::PoseAsAndroid(int apiLevel) {
  _kind = PlatformKind::Android;
  _info.apiLevel = apiLevel;
  _info.operatingSystem = fmt::format("Android OS / API-{}", apiLevel);
}

bool Platform::IsReachable() const { return !_settings.GetBool("offline"); }

void Platform::SetReachable(bool isReachable) { _settings.Set("offline", !isReachable); }

std::string Platform::Clipboard() const {
  if (!_hasWindow) return _clipboard;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void Platform::SetClipboard(std::string text) {
  _clipboard = std::move(text);
  if (_hasWindow && SDL_SetClipboardText(_clipboard.c_str()) != 0) {
    Log::Warning(fmt::format("Cannot copy to the clipboard: {}", SDL_GetError()));
  }
}

bool Platform::OpenLink(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning(fmt::format("Not opening \"{}\": it is no web address", Log::Untrusted(url)));
    return false;
  }
  if (_hasWindow && SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning(fmt::format("Cannot open {}: {}", Log::Untrusted(url), SDL_GetError()));
    return false;
  }
  OnLinkOpened.Raise(url);
  return true;
}

void Platform::Quit() {
  if (!std::exchange(_isQuitting, true)) OnQuit.Raise();
}

void Platform::SetFocus(bool hasFocus) {
  if (std::exchange(_hasFocus, hasFocus) != hasFocus) OnFocusChanged.Raise(hasFocus);
}

void Platform::SetPaused(bool isPaused) {
  if (std::exchange(_isPaused, isPaused) == isPaused) return;
  OnPauseChanged.Raise(isPaused);
  // A phone may end a paused game without notice.
  if (isPaused) _preferences.Save();
}

}  // namespace vantor
