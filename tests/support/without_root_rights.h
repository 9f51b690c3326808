#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vantor {

// Root reads and writes any file unless it gives up the rights that let it; on this thread, while
// one lives.
class WithoutTheRightsOfRoot {
 public:
  WithoutTheRightsOfRoot() {
    syscall(SYS_capget, &_header, _saved);
    __user_cap_data_struct reduced[2] = {_saved[0], _saved[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &_header, reduced);
  }
  WithoutTheRightsOfRoot(const WithoutTheRightsOfRoot&) = delete;
  WithoutTheRightsOfRoot& operator=(const WithoutTheRightsOfRoot&) = delete;
  ~WithoutTheRightsOfRoot() { syscall(SYS_capset, &_header, _saved); }

 private:
  __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct _saved[2]{};
};

}  // namespace vantor
