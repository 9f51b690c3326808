#include "soak/broken_disk.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <string>

namespace vantor {

namespace {

namespace fs = std::filesystem;

constexpr rlim_t kBytesLeft = 8;

void LimitFileSizes(bool isLimited) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = isLimited ? kBytesLeft : limit.rlim_max;
  setrlimit(RLIMIT_FSIZE, &limit);
}

std::atomic<bool> threadsObey = false;
std::atomic<int> threadsDone = 0;

void SetOwnCapabilities() {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
  __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3]{};
  syscall(SYS_capget, &header, capabilities);
  for (auto& set : capabilities) set.effective = threadsObey ? 0 : set.permitted;
  syscall(SYS_capset, &header, capabilities);
}

void SetCapabilitiesHandler(int) {
  const int error = errno;
  SetOwnCapabilities();
  ++threadsDone;
  errno = error;
}

// Root would otherwise write wherever it likes. Capabilities belong to each thread, and the saves
// are written on a thread of their own, so every thread is asked to set its own.
void ObeyPermissions(bool obeys) {
  threadsObey = obeys;
  SetOwnCapabilities();
  const int signal = SIGRTMIN + 3;
  std::signal(signal, SetCapabilitiesHandler);
  int asked = 0;
  threadsDone = 0;
  for (const auto& entry : fs::directory_iterator("/proc/self/task")) {
    const pid_t thread = std::stoi(entry.path().filename());
    if (thread == gettid()) continue;
    if (syscall(SYS_tgkill, getpid(), thread, signal) == 0) ++asked;
  }
  // A thread that blocks the signal never answers; the wait is short.
  for (int i = 0; i < 1000 && threadsDone < asked; ++i) usleep(1000);
}

}  // namespace

BrokenDisk::BrokenDisk(Kind kind, fs::path folder) : _kind(kind), _folder(std::move(folder)) {
  SetBroken(true);
}

BrokenDisk::~BrokenDisk() { SetBroken(false); }

void BrokenDisk::SetBroken(bool isBroken) {
  if (_kind == Kind::Full) return LimitFileSizes(isBroken);

  ObeyPermissions(isBroken);
  fs::permissions(_folder, fs::perms::owner_write,
                  isBroken ? fs::perm_options::remove : fs::perm_options::add);
}

}  // namespace vantor
