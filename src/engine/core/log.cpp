/*
 * Escapes the control characters of a message, prints the line if its level is high enough, and
 * then raises OnMessage with it. Escaping has to come before colouring, or the terminal codes that
 * Print puts in for colour tags would be escaped as well.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/text.h"
#include "engine/platform/process.h"

namespace vantor {

namespace {

LogLevel printLevel = LogLevel::Plain;

// Covers DEL and the range 0x80 to 0x9F too, since some terminals act on the latter as they do on
// escape sequences.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool IsLayout(char32_t c) { return c == '\n' || c == '\t'; }

void AppendEscape(std::string& text, char32_t c) {
  switch (c) {
    case '\n':
      text += "\\n";
      return;
    case '\r':
      text += "\\r";
      return;
    case '\t':
      text += "\\t";
      return;
    default:
      text += c < 0x80 ? fmt::format("\\x{:02x}", static_cast<uint32_t>(c))
                       : fmt::format("\\u{:04x}", static_cast<uint32_t>(c));
  }
}

// Malformed bytes become U+FFFD, which no terminal acts on.
std::string Escaped(std::string_view text, bool keepLayout, size_t maxCharacters) {
  // Decoded first, so that the limit counts characters instead of bytes and cannot cut one in
  // half.
  const std::u32string characters = DecodeUtf8(text);
  std::string escaped;
  escaped.reserve(text.size());
  const size_t kept = std::min(characters.size(), maxCharacters);
  for (size_t i = 0; i < kept; ++i) {
    const char32_t c = characters[i];
    if (IsControl(c) && !(keepLayout && IsLayout(c))) {
      AppendEscape(escaped, c);
    } else {
      escaped += EncodeUtf8(std::u32string_view(&c, 1));
    }
  }
  if (kept < characters.size()) escaped += "...";
  return escaped;
}

// Spares plain ASCII lines the decoding. A single byte from 0x80 up, even in ordinary accented
// text, sends the line through Escaped.
bool IsPlain(std::string_view text) {
  return std::ranges::all_of(text, [](char byte) {
    const auto c = static_cast<unsigned char>(byte);
    return (c >= 0x20 && c < 0x7F) || IsLayout(c);
  });
}

// A colour that Color::Parse refuses, such as a bare word, shows as bold. "#ff8000" gives the
// channels 255, 128 and 0.
std::string TerminalCode(std::string_view colorName) {
  const auto color = Color::Parse(colorName);
  if (!color) return "\x1b[1m";
  return Format("\x1b[38;2;{0};{1};{2}m", RoundToInt(color->r * 255), RoundToInt(color->g * 255),
                RoundToInt(color->b * 255));
}

std::string WithTerminalColors(std::string_view message) {
  constexpr std::string_view kOpening = "<color=";
  std::string text = ReplaceAll(message, "</color>", "\x1b[0m");
  // Searching again from the same place is enough, as the inserted code holds no opening tag. A
  // tag that lacks its ">" ends the loop and stays as written.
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
  // The closing reset keeps a colour whose end tag is missing from running on into later output.
  line += isTerminal ? WithTerminalColors(message) + "\x1b[0m" : message;
  Process::WriteErrorOutput(line + "\n");
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  const std::string line = IsPlain(message) ? std::string(message)
                                            : Escaped(message, /*keepLayout=*/true, message.size());
  if (level >= printLevel) Print(level, line);
  // Subscribers get the escaped line with its colour tags still in place.
  OnMessage().Raise(level, line);
}

void Log::Info(std::string_view message) { Write(LogLevel::Plain, message); }

void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }

void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Exception(const std::exception& error) {
  Write(LogLevel::Exception, TypeName(typeid(error)) + ": " + error.what());
}

std::string Log::Untrusted(std::string_view text) {
  return Escaped(text, /*keepLayout=*/false, kMaxUntrustedCharacters);
}

// Built on first use, so that code running during static initialisation can already log or
// subscribe.
Event<LogLevel, const std::string&>& Log::OnMessage() {
  static Event<LogLevel, const std::string&> event;
  return event;
}

void Log::SetPrintLevel(LogLevel level) { printLevel = level; }

}  // namespace vantor
