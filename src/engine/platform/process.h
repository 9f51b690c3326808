#pragma once

#include <filesystem>
#include <string_view>

namespace vantor::Process {

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

// Opens /dev/null in place of standard input, output or error where one is closed, since the next
// file opened would take its number and receive what is printed to it. Call it before opening any.
void OpenClosedStandardStreams();

bool IsErrorOutputTerminal();
void WriteErrorOutput(std::string_view text);

}  // namespace vantor::Process
