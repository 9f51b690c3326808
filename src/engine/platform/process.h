#pragma once

#include <filesystem>
#include <string_view>

namespace vantor::Process {

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

bool IsErrorOutputTerminal();
void WriteErrorOutput(std::string_view text);

}  // namespace vantor::Process
