// Preloaded into the game, it makes renames behave as on a slow or failing disk:
//   RENAME_SHIM_DELAY_MS=20            every rename takes that much longer, as on a network home;
//   RENAME_SHIM_KILL_AT=units.json     the process is killed as it renames over a file of that
//   RENAME_SHIM_KILL_AFTER=resources.json  name, when its last rename was over one of this name.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace {

using Rename = int (*)(const char*, const char*);

std::string BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

const char* Setting(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  static std::mutex mutex;
  static std::string last;

  if (const char* delay = Setting("RENAME_SHIM_DELAY_MS")) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(delay)));
  }
  const char* killAt = Setting("RENAME_SHIM_KILL_AT");
  const char* killAfter = Setting("RENAME_SHIM_KILL_AFTER");
  if (killAt && killAfter) {
    const std::lock_guard lock(mutex);
    const std::string name = BaseName(to);
    if (name == killAt && last == killAfter) kill(getpid(), SIGKILL);
    last = name;
  }
  return real(from, to);
}
