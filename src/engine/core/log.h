#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/enum_table.h"
#include "engine/core/event.h"

namespace vantor {

enum class LogLevel { Plain, Warning, Error, Exception };
VANTOR_ENUM(LogLevel, Plain, Warning, Error, Exception);

// Writes to standard error. Colour tags show as colours on a terminal and stay as written
// otherwise. A control character in a line shows as an escape such as \x1b, so that no text can
// drive the terminal; line breaks and tabs stay.
namespace Log {

inline constexpr size_t kMaxUntrustedCharacters = 300;

void Write(LogLevel level, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& error);

// Raised for every line, printed or not.
Event<LogLevel, const std::string&>& OnMessage();

// Text from outside the program (a reply, a file, a name from the saves or the settings, the
// locale) made fit to quote in a line: line breaks are escaped too, and a longer text is cut to its
// first kMaxUntrustedCharacters characters and "...".
std::string Untrusted(std::string_view text);

// Lines below this level are not printed.
void SetPrintLevel(LogLevel level);

}  // namespace Log

// Runs a callback on behalf of the frame loop: an exception is logged instead of passed on.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

}  // namespace vantor
