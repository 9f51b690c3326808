#include "soak/broken_disk.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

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

// Root would otherwise write wherever it likes.
void ObeyPermissions(bool obeys) {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
  __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3]{};
  syscall(SYS_capget, &header, capabilities);
  for (auto& set : capabilities) set.effective = obeys ? 0 : set.permitted;
  syscall(SYS_capset, &header, capabilities);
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
