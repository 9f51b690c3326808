#include "engine/platform/process.h"

#include <unistd.h>

#include <cstdio>

namespace vantor {

std::filesystem::path Process::ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

bool Process::IsErrorOutputTerminal() { return isatty(STDERR_FILENO) != 0; }

void Process::WriteErrorOutput(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace vantor
