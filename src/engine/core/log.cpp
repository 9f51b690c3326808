#include "engine/core/log.h"

#include "engine/core/text.h"
#include "engine/platform/process.h"

namespace vantor {

namespace {

LogLevel printLevel = LogLevel::Plain;

std::string TerminalCode(std::string_view colorName) {
  const auto color = Color::Parse(colorName);
  if (!color) return "\x1b[1m";
  return Format("\x1b[38;2;{0};{1};{2}m", RoundToInt(color->r * 255), RoundToInt(color->g * 255),
                RoundToInt(color->b * 255));
}

std::string WithTerminalColors(std::string_view message) {
  constexpr std::string_view kOpening = "<color=";
  std::string text = ReplaceAll(message, "</color>", "\x1b[0m");
  for (size_t at = text.find(kOpening); at != std::string::npos; at = text.find(kOpening, at)) {
    const size_t name = at + kOpening.size();
    const size_t close = text.find('>', name);
    if (close == std::string::npos) break;
    text.replace(at, close + 1 - at, TerminalCode(text.substr(name, close - name)));
  }
  return text;
}

void Print(LogLevel level, std::string_view message) {
  static const bool isTerminal = Process::IsErrorOutputTerminal();
  std::string line = level == LogLevel::Plain ? "" : EnumName(level) + ": ";
  line += isTerminal ? WithTerminalColors(message) + "\x1b[0m" : message;
  Process::WriteErrorOutput(line + "\n");
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (level >= printLevel) Print(level, message);
  OnMessage().Raise(level, std::string(message));
}

void Log::Info(std::string_view message) { Write(LogLevel::Plain, message); }

void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }

void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Exception(const std::exception& error) {
  Write(LogLevel::Exception, TypeName(typeid(error)) + ": " + error.what());
}

Event<LogLevel, const std::string&>& Log::OnMessage() {
  static Event<LogLevel, const std::string&> event;
  return event;
}

void Log::SetPrintLevel(LogLevel level) { printLevel = level; }

}  // namespace vantor
