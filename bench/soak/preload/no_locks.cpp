// Preloaded into the game, it stands for a file system that has no locks, as some network folders
// have none: every lock is refused.

#include <cerrno>

extern "C" int flock(int, int) {
  errno = ENOLCK;
  return -1;
}
