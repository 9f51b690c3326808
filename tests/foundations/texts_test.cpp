/*
 * Checks the helpers that turn numbers, times, colours and whole objects into text for the player
 * or for debugging. Nearly all cases are rows of an actual and an expected text handed to one
 * comparing function. Some helpers depend on the device's locale or on a running localization
 * service, so those tests set up an engine harness first.
 */
#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "foundations/extension_methods.h"
#include "foundations/localization/localization_service.h"
#include "foundations/tools/kz_tool_box.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

namespace Em = ExtensionMethods;

// All rows are computed before the first comparison. A call that throws therefore ends the test
// without showing its row, while a mere difference lets the remaining rows run.
void ExpectTexts(const std::vector<std::pair<std::string, std::string>>& actualAndExpected) {
  for (const auto& [actual, expected] : actualAndExpected) EXPECT_EQ(actual, expected);
}

TEST(NumberTextTest, ShortensAndGroupsAsTheDeviceDoes) {
  // The grouping sign follows the platform's locale, so the harness has to exist before the first
  // row is built.
  EngineHarness harness;
  // Digits are cut off, not rounded: 999.9 gives 999. A number with more digits than the limit,
  // six unless given, loses three at a time: 1000000 has seven and becomes 1,000k, while 1500 with
  // a limit of 3 becomes 1k. The last argument of the 1500000 row adds one decimal.
  ExpectTexts({
      {Em::ToFormatNumber(999.9), "999"},
      {Em::ToFormatNumber(5007), "5,007"},
      {Em::ToFormatNumber(999999), "999,999"},
      {Em::ToFormatNumber(1000000), "1,000k"},
      {Em::ToFormatNumber(2500000000), "2,500m"},
      {Em::ToFormatNumber(1500000, 6, true), "1,500.0k"},
      {Em::ToFormatNumber(1500, 3), "1k"},
      {Em::FormatNumber(1002003), "1 002 003"},
      {Em::ToNumberWhithPoint("$1,5 x"), "1.5"},
  });
  // Infinity has no digits to shorten; all that is asked is that the call returns with some text.
  EXPECT_FALSE(Em::ToFormatNumber(std::numeric_limits<double>::infinity()).empty());

  Platform::Current().SetLocale(Locale::Parse("fr_FR"));
  EXPECT_EQ(Em::ToFormatNumber(1234567), "1 234k");
}

TEST(NumberTextTest, TheSignIsNoPartOfAGroup) {
  // -123 has three digits but four characters, so counting characters would put a dot right after
  // the sign. The smallest int32_t has no positive counterpart in 32 bits and must still come out
  // whole. In the short form a decimal of zero is left out: 1050 becomes 1k, not 1.0k.
  ExpectTexts({
      {KzToolBox::ToDottedString(-123), "-123"},
      {KzToolBox::ToDottedString(-123456), "-123.456"},
      {KzToolBox::ToDottedString(std::numeric_limits<int32_t>::min()), "-2.147.483.648"},
      {KzToolBox::CurrencyFormat(-123), "-123"},
      {KzToolBox::CurrencyFormat(-123, true), "-123"},
      {KzToolBox::CurrencyFormat(-1234, true), "-1.2k"},
      {KzToolBox::CurrencyFormat(1050, true), "1k"},
      {KzToolBox::CurrencyFormat(1234567.9), "1 234 567"},
  });
}

TEST(NumberTextTest, HalvesRoundToEvenInTheNumbersOwnPrecision) {
  // In float arithmetic 2.345 times 100 is exactly 234.5, a tie that goes to the even 234. Scaled
  // as a double, the same float lies just above the half and would give 2.35.
  EXPECT_EQ(Em::Round(2.345f, 2), 2.34f);
  EXPECT_EQ(Em::Round(2.675f, 2), 2.68f);
  EXPECT_EQ(Em::Round(0.135f, 2), 0.14f);
  EXPECT_EQ(Em::Round(-2.5), -2);
  // Here the tie lies between hundreds: 12.5 goes down to the even 12, 13.5 up to 14.
  EXPECT_EQ(Em::Round(1250, 2), 1200);
  EXPECT_EQ(Em::Round(1350, 2), 1400);
}

TEST(TimeTextTest, ShowsTheUnitsThatMatter) {
  EngineHarness harness;
  // Named and kept to the end of the test, because texts are translated only while a service
  // exists.
  const LocalizationService english(Node::Create("Texts")->AddComponent<Localization>(),
                                    std::make_shared<LocalizationConfig>());
  // 90061 seconds are one day, one hour, one minute and one second. ToTime has no days and shows
  // 25 hours, while ToTimeFull stops after the two largest units and drops the rest. Fractions are
  // cut, so 3599.9 stays below the hour, and negative times give 00:00 or <0.
  ExpectTexts({
      {Em::ToTime(-5), "00:00"},
      {Em::ToTime(3599.9), "59:59"},
      {Em::ToTime(90061), "25:01:01"},
      {Em::ToTimeFull(65), "1m 05s"},
      {Em::ToTimeFull(3725), "1h 02m"},
      {Em::ToTimeFull(90061), "1d 1h"},
      {Em::ToMinutesFull(125), "2m"},
      {Em::GetTimeString(90062), "1day 01hour 01minute 02seconds"},
      {Em::GetTimeString(3725, 2, true, false, false, true, false, true), "1 h. 2 m. "},
      {Em::GetTimeString(125, 4, true, false, true, false, true), "125s"},
      {Em::GetTimeString(-1), "<0"},
      {Em::GetDigitTimeString(0, 1), ""},
      {Em::GetDigitTimeString(5, 2), "05"},
      {Em::GetDigitTimeString(5, 2, true), "00:05"},
      {Em::GetDigitTimeString(3605, 3), "01:00:05"},
      {Em::GetDigitTimeString(90061, 3), "1:01:01:"},
      {Em::GetDigitTimeString(5, 4, true), "0:00:00:05"},
  });
}

TEST(TimeTextTest, TheTeensOfEveryHundredTakeTheThirdPluralForm) {
  // The last digit chooses the form: 1 takes the first, 2 to 4 the second, the rest the third.
  // Endings from 11 to 14 are looked at before that, so 111 and 112 take the third form although
  // 101 and 122 do not. No service runs here, so the result is the key itself.
  for (const auto& [count, form] : std::map<int, std::string>{{0, "3"},
                                                              {1, "1"},
                                                              {4, "2"},
                                                              {5, "3"},
                                                              {11, "3"},
                                                              {14, "3"},
                                                              {21, "1"},
                                                              {101, "1"},
                                                              {111, "3"},
                                                              {112, "3"},
                                                              {122, "2"}}) {
    EXPECT_EQ(Em::GetLocatizedInclination(count, "cats"), "inclination_cats_" + form) << count;
  }
}

TEST(RichTextTagsTest, WrapsTextsAndNumbers) {
  // The colour ends up innermost whatever its place in the list, the styles wrap it in their
  // order, and unknown names such as "other" are skipped. ToHex cuts: 0.5 times 255 is 127.5 and
  // gives 7F. ColorText marks numbers with their commas and dots but leaves the 9 inside the size
  // tag alone.
  ExpectTexts({
      {Em::FormatString("Hi", "STYLE:b,i;other:1;color:red"),
       "<i><b><color=red>Hi</color></b></i>"},
      {Em::ToHex({1, 0.5f, 0}), "#FF7F00"},
      {Em::ToHex(LogColor::kYellow), "#FFEB04"},
      {KzToolBox::ColorText("Win 1,000.5 coins", LogColor::kRed),
       "Win <color=#ff0000>1,000.5</color> coins"},
      {KzToolBox::ColorText("<size=9>12</size> x3", LogColor::kRed),
       "<size=9><color=#ff0000>12</size></color> x<color=#ff0000>3</color>"},
  });
  // The same name twice is refused; neither value silently wins.
  EXPECT_THROW(Em::FormatString("Hi", "size:1;size:2"), ArgumentError);
}

// The null field "gap" must not show up in the listing, unlike a null inside a list, which is
// printed as NULL.
struct Inspected : Object, IInspectable {
  Dictionary PublicFields() const override {
    return {{"a", 1}, {"gap", nullptr}, {"b", Value::List({2})}};
  }
  Dictionary PublicProperties() const override { return {{"c", "x"}}; }
};

TEST(DebugTextTest, ListsWhatAValueHolds) {
  // The null at index 0 leaves only an empty line but still counts, so 5 is shown as [1]. A
  // dictionary prints all its keys first and then all its values.
  ExpectTexts({
      {Em::ToStringDebug({nullptr, 5}), "\n[1]5 (Int32)\n"},
      {Em::ToStringDebugSimple(std::vector{1, 2}), "1 > 2 > "},
      {KzToolBox::ToStringF(ValueList{1, nullptr}), "List(2): { 1 NULL}"},
      {KzToolBox::ToStringF(Dictionary{{"a", 1}, {"b", 2}}), "a b 1 2 "},
      {KzToolBox::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72"},
  });
  // Only the end is compared, which leaves open what stands before the type's name.
  EXPECT_TRUE(KzToolBox::ToStringF(std::make_shared<Inspected>(), true)
                  .ends_with("Inspected\n{\n   a: 1\n   b: List(1): { 2}\n    c: x\n}\n"));
}

}  // namespace
}  // namespace vantor
