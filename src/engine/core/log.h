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
// otherwise.
namespace Log {

void Write(LogLevel level, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& error);

// Raised for every line, printed or not.
Event<LogLevel, const std::string&>& OnMessage();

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
