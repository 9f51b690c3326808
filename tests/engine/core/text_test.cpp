/*
 * Checks line wrapping against small texts whose breaks can be counted by hand.
 */
#include "engine/core/text.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(Text, WrappingPartsAtSpacesAndCutsOnlyAWordLongerThanALine) {
  struct Case {
    std::string_view text;
    size_t width;
    std::string_view wrapped;
  };
  // At width 8 "saves in" just fits, the 18-character path is cut into 8, 8 and 2, and " Close"
  // fills up the last line.
  for (const Case& c : std::initializer_list<Case>{
           {"", 10, ""},
           {"fits as it is", 13, "fits as it is"},
           {"one two three four", 9, "one two\nthree\nfour"},
           {"saves in /a/very/long/path. Close", 8, "saves in\n/a/very/\nlong/pat\nh. Close"},
           // Characters, not bytes.
           {"äöü äöü", 7, "äöü äöü"},
       }) {
    EXPECT_EQ(WrapAtSpaces(c.text, c.width), c.wrapped) << c.text;
  }
}

}  // namespace
}  // namespace vantor
