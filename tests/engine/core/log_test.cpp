/*
 * Checks how control characters are made visible in log text: Untrusted escapes line breaks and
 * tabs too and limits the length, while Info keeps line breaks and tabs.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/engine_harness.h"

namespace vantor {
namespace {

TEST(Log, UntrustedTextIsOneReadableLineOfBoundedLength) {
  // Literals are split after \x9b because a hex escape would swallow the digits that follow. The
  // limit counts characters, not bytes: 299 x and the two-byte é make 300, so just the y is cut.
  const std::pair<std::string, std::string> cases[] = {
      {"de", "de"},
      {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
      {"a\r\nb\tc\x7f", "a\\r\\nb\\tc\\x7f"},
      {"\xc2\x9b"
       "31m",
       "\\u009b31m"},
      {"\x9b"
       "31m",
       "\xef\xbf\xbd"
       "31m"},
      {"Zürich, 東京 <color=red>", "Zürich, 東京 <color=red>"},
      {std::string(300, 'x'), std::string(300, 'x')},
      {std::string(299, 'x') + "éy", std::string(299, 'x') + "é..."},
  };
  for (const auto& [text, logged] : cases) EXPECT_EQ(Log::Untrusted(text), logged) << text;
  // Each of the 300 kept characters grows to the four of \x1b, plus three dots: 1203 bytes.
  EXPECT_EQ(Log::Untrusted(std::string(100'000, '\x1b')).size(), 300 * 4 + 3);
}

TEST(Log, NoLineCanDriveTheTerminalButLayoutAndColourTagsStay) {
  const LogRecorder logged;
  Log::Info(
      "<color=red>title</color> \x1b]0;owned\x07\n\tnext \xc2\x9b"
      "2J");
  EXPECT_EQ(logged.Lines(LogLevel::Plain).at(0),
            "<color=red>title</color> \\x1b]0;owned\\x07\n\tnext \\u009b2J");
}

}  // namespace
}  // namespace vantor
