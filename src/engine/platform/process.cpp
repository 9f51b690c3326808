#include "engine/platform/process.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace vantor {

std::filesystem::path Process::ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void Process::OpenClosedStandardStreams() {
  for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
    if (fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
    // The lowest free number, which is the stream's, since those below it are open.
    const int opened = open("/dev/null", O_RDWR);
    if (opened >= 0 && opened != stream) {
      dup2(opened, stream);
      close(opened);
    }
  }
}

bool Process::IsErrorOutputTerminal() { return isatty(STDERR_FILENO) != 0; }

void Process::WriteErrorOutput(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace vantor
