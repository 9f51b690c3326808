/*
 * Checks the engine's plain data: typed values, dictionaries that keep their insertion order,
 * JSON, text formatting, angles, rounding and random ranges. The dictionary tests build their
 * input with Numbered and read the order back with Keys, at sizes on both sides of the point where
 * lookups turn to an index. The JSON tests go through Value and Dictionary, so a change to either
 * can fail here as well.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>
#include <vector>

#include "engine/content/json.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace vantor {
namespace {

// The integers differ from the positions 0 and 1, so a mix-up of the two shows: Right must print
// as 7.
enum class Side { Left = 3, Right = 7 };
VANTOR_ENUM(Side, Left, Right);

TEST(Value, ReadsAreExactButForAnEnumerationsInteger) {
  EXPECT_FALSE(Value(int64_t{7}).Is<int32_t>());
  EXPECT_FALSE(Value(7.0).Is<float>());
  // The exception runs one way: an enumeration reads as its integer, but an integer does not read
  // as an enumeration.
  EXPECT_FALSE(Value(7).Is<Side>());
  EXPECT_EQ(Value(Side::Right).As<int32_t>(), 7);
  EXPECT_EQ(Value("text").GetKind(), Value::Kind::Text);
  EXPECT_EQ(Value(Vec3(1, 2, 3)).As<Vec3>().y, 2);
  EXPECT_THROW(Value("7").As<int32_t>(), InvalidCastError);
}

TEST(Value, AReferenceToADestroyedObjectIsNull) {
  auto object = std::make_unique<Object>();
  const Ref<Object> ref = object.get();
  // The value does not keep the object alive; it turns null together with the reference it was
  // made from.
  const Value value = ref;
  object.reset();
  EXPECT_TRUE(value.IsNull());
  EXPECT_THROW(ref->ToString(), NullReferenceError);
}

std::vector<std::string> Keys(const Dictionary& dictionary) {
  std::vector<std::string> keys;
  for (const auto& entry : dictionary) keys.push_back(entry.first);
  return keys;
}

// Large enough for lookups to go through the index.
Dictionary Numbered(int count) {
  Dictionary numbered;
  for (int i = 0; i < count; ++i) numbered.Set("k" + std::to_string(i), i);
  return numbered;
}

TEST(Dictionary, ARepeatedKeyKeepsItsFirstPlaceAndTakesTheLastValue) {
  // With 40 keys before it, "a" lands at place 40 and "b" at 41, and setting "a" again must move
  // neither.
  for (const int before : {1, 40}) {
    const auto parsed = std::make_shared<Dictionary>(Numbered(before));
    parsed->Set("a", int64_t{1});
    parsed->Set("b", int64_t{2});
    parsed->Set("a", int64_t{3});
    EXPECT_EQ(parsed->Count(), before + 2u);
    EXPECT_EQ(Keys(*parsed).at(before), "a");
    EXPECT_EQ(parsed->At("a"), Value(int64_t{3}));
    // Unlike Set, Add refuses a key that is there, and the old value has to survive the refusal.
    EXPECT_THROW(parsed->Add("b", 4), ArgumentError);
    EXPECT_EQ(parsed->At("b"), Value(int64_t{2}));
  }
}

TEST(Dictionary, RemovalAndCopiesKeepEveryOtherKeyInItsPlace) {
  for (const int count : {5, 1000}) {
    Dictionary numbered = Numbered(count);
    const Dictionary copy = numbered;
    // Of five keys this removes k0 and k3; k0 set again goes to the end, which leaves k1, k2, k4,
    // k0.
    for (int i = 0; i < count; i += 3) EXPECT_TRUE(numbered.Remove("k" + std::to_string(i)));
    EXPECT_FALSE(numbered.Remove("k0"));
    numbered.Set("k0", -1);

    std::vector<std::string> expected;
    for (int i = 0; i < count; ++i) {
      const std::string key = "k" + std::to_string(i);
      if (i % 3 == 0) {
        // Of the removed keys, just k0 was set again.
        EXPECT_EQ(numbered.Contains(key), i == 0) << key;
        continue;
      }
      expected.push_back(key);
      EXPECT_EQ(numbered.At(key), Value(i)) << key;
    }
    expected.push_back("k0");
    EXPECT_EQ(Keys(numbered), expected);
    EXPECT_EQ(numbered.At("k0"), Value(-1));

    // The copy was taken before the removals and must show none of them, nor the Clear below.
    EXPECT_EQ(copy, Numbered(count));
    EXPECT_NE(copy, numbered);
    numbered.Clear();
    EXPECT_FALSE(numbered.Contains("k1"));
    EXPECT_EQ(copy.At("k1"), Value(1));
  }
}

// Keys drawn from a small set, so that the count wanders across the size at which lookups begin to
// go through the index, and back again with the index kept.
TEST(Dictionary, MixedSetsRemovalsAndLookupsAgreeWithAPlainList) {
  // A fixed seed makes a failing step come up again on the next run.
  Random random(7);
  Dictionary dictionary;
  std::vector<std::pair<std::string, int>> reference;
  const auto place = [&](const std::string& key) {
    return std::ranges::find(reference, key, &std::pair<std::string, int>::first);
  };
  for (int step = 0; step < 20'000; ++step) {
    // The upper bound is left out, so the keys are k0 to k23 and the actions 0, 1 and 2.
    const std::string key = "k" + std::to_string(random.Range(0, 24));
    const int action = random.Range(0, 3);
    if (action == 0) {
      const bool there = place(key) != reference.end();
      EXPECT_EQ(dictionary.Remove(key), there) << "step " << step;
      if (there) reference.erase(place(key));
    } else if (action == 1) {
      dictionary.Set(key, step);
      // The list follows the same rule as the dictionary: a known key keeps its place and a new
      // one goes to the end, so the orders can be compared after the loop.
      if (const auto entry = place(key); entry != reference.end()) {
        entry->second = step;
      } else {
        reference.emplace_back(key, step);
      }
    } else {
      const Value* found = dictionary.Find(key);
      const auto entry = place(key);
      // An assertion that stops the test, since the next line would otherwise read through the end
      // of the list.
      ASSERT_EQ(found != nullptr, entry != reference.end()) << key << " at step " << step;
      if (found) EXPECT_EQ(*found, Value(entry->second)) << key;
    }
    ASSERT_EQ(dictionary.Count(), reference.size()) << "step " << step;
  }
  std::vector<std::string> keys;
  for (const auto& [key, value] : reference) keys.push_back(key);
  EXPECT_EQ(Keys(dictionary), keys);
}

// A geo-IP reply or a damaged save of this size once held the game for minutes. In linear time it
// takes under a second under the sanitizers: the bound leaves room for a loaded machine.
TEST(Json, AnObjectOfManyKeysParsesInLinearTime) {
  constexpr int kKeys = 200'000;
  std::string text = "{";
  for (int i = 0; i < kKeys; ++i) text += fmt::format("\"key{}\":{},", i, i);
  // Overwrites the comma after the last entry, which leaves text of the form {"key0":0,"key1":1}.
  text.back() = '}';

  const auto start = std::chrono::steady_clock::now();
  const auto parsed = ParseJson(text).As<DictionaryPtr>();
  const Dictionary copy = *parsed;
  // The input has no spaces, just as the one-line style prints it, so equal lengths mean that
  // nothing was lost or added. Copying and printing count towards the time as well.
  EXPECT_EQ(PrintJson(copy, JsonStyle::OneLine).size(), text.size());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_EQ(parsed->At("key123456"), Value(int64_t{123456}));
}

TEST(Text, FormatsEveryKindFreeOfTheLocale) {
  // Doubled braces stand for single ones, and 0.1f prints as its shortest decimal rather than as
  // the digits of the nearest double.
  EXPECT_EQ(Format("{1} {0} {{{2}}} {3} {4}", 0.1f, true, Side::Left, 5.0, 1e20),
            "True 0.1 {Left} 5 1E+20");
  // -2.25 has an exact binary form, so it is a true tie, and it rounds away from zero to -2.3.
  EXPECT_EQ(Format("{0:F1} {1:N0} {2:00} {3:0.##} {4:X2}", -2.25, 1234567, 5, 0.5, 10),
            "-2.3 1,234,567 05 0.5 0A");
  // In turn: an index past the arguments, an unclosed brace, a stray closing one, an index that is
  // no number, and an unknown format letter.
  for (const char* pattern : {"{1}", "{", "}", "{x}", "{0:Q}"}) {
    EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
  }
}

TEST(Text, CountsCharactersAndMendsStrayBytes) {
  // The four characters take 1, 2, 3 and 4 bytes, ten in all.
  EXPECT_EQ(CharacterCount("añ日😀"), 4u);
  // The last two bytes begin a three-byte character that never ends; together they become one
  // replacement mark, not two.
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("añ日😀\xE6\x97")), "añ日😀\uFFFD");
}

TEST(Json, KeepsOrderAndTheKindOfEachNumber) {
  const std::string text =
      "{\n  \"z\": 5.0,\n  \"a\": [\n    5,\n    \"é\\n\\u0001\\\"\"\n  ],\n  \"e\": {}\n}";
  // 5.0 keeps its fraction and 5 stays whole, so the kind of a number survives a round trip.
  EXPECT_EQ(PrintJson(ParseJson(text)), text);
  EXPECT_EQ(ParseJson(PrintJson(1e300)), Value(1e300));
}

// Plain stretches of a text are copied whole, so escapes at either end, side by side and between
// them, and mended bytes, must all come out where they were.
TEST(Json, PrintsEveryTextAndWholeNumberExactly) {
  // The text with \xFF is joined from two literals because a hex escape takes in every hex digit
  // after it, and the b would become part of it.
  const std::vector<std::pair<Value, std::string>> cases = {
      {"", R"("")"},
      {"plain", R"("plain")"},
      {"\"a\\b\"", R"("\"a\\b\"")"},
      {"\t\t\n", R"("\t\t\n")"},
      {"x\x01y\x1f", R"("x\u0001y\u001f")"},
      {std::string("a\xFF") + "b\x7f", "\"a\uFFFDb\x7f\""},
      {std::numeric_limits<int32_t>::min(), "-2147483648"},
      {std::numeric_limits<int64_t>::max(), "9223372036854775807"},
      {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
      {Side::Right, "7"},
      {Value::List({Value(), true, int64_t{0}}), "[null,true,0]"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(PrintJson(value, JsonStyle::OneLine), text) << text;
  }
}

TEST(Json, RejectsDamageWithoutCrashing) {
  // The stray byte is refused here, though DecodeUtf8 mends it. 1e999 is beyond a double, and the
  // run of brackets would exhaust the stack of a parser that recursed without a limit.
  for (const std::string& text : {std::string(), std::string("{\"a\": 1"), std::string("\"\xFF\""),
                                  std::string("1e999"), std::string(100000, '[')}) {
    // Cut short so that a failure does not print 100,000 brackets.
    EXPECT_THROW(ParseJson(text), FormatError) << text.substr(0, 10);
  }
}

// Readers disagree on which of the two a key given twice means, so neither is taken.
TEST(Json, AKeyGivenTwiceIsDamageAtAnyDepthAndSize) {
  std::string many = "{";
  // Ends in a comma and a space, so that the repeated k7 can follow as member 101.
  for (int i = 0; i < 100; ++i) many += "\"k" + std::to_string(i) + "\": 0, ";
  for (const std::string& text :
       {std::string(R"({"items": [1], "items": []})"),
        std::string(R"({"a": {"value": 1.0, "value": 5.0}})"),
        std::string(R"([{"b": 1}, {"a": 1, "b": 2, "a": 1}])"), many + "\"k7\": 1}"}) {
    EXPECT_THROW(ParseJson(text), FormatError) << text.substr(0, 40);
  }
  // The same key in sibling or nested objects is no repetition, as each object has its own keys.
  EXPECT_NO_THROW(ParseJson(R"([{"a": 1}, {"a": 2, "b": {"a": 3}}])"));
}

// A file written with null in place of a number would read back as damaged.
TEST(Json, ANumberThatIsNotFiniteIsNeverWrittenIntoAFile) {
  for (const double number :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    const auto save =
        MakeDictionary({{"items", Value::List({MakeDictionary({{"value", number}})})}});
    // The default style refuses the number even deep inside a list, while the one-line style
    // writes null for it.
    EXPECT_THROW(PrintJson(save), FormatError);
    EXPECT_THROW(PrintJson(static_cast<float>(number)), FormatError);
    EXPECT_EQ(PrintJson(save, JsonStyle::OneLine), R"({"items":[{"value":null}]})");
  }
}

TEST(Math, AnglesFollowTheGamesHandedness) {
  // A quarter turn about y takes forward to the right, and one about x tips it down.
  EXPECT_NEAR((FromEuler({0, 90, 0}) * kForward).x, 1, 1e-6);
  EXPECT_NEAR((FromEuler({90, 0, 0}) * kForward).y, -1, 1e-6);
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4);
  // Angles come back from 0 up to 360, so -20 returns as 340.
  EXPECT_LT(glm::distance(ToEuler(FromEuler({-20, 200, 30})), Vec3(340, 200, 30)), 1e-3);
  EXPECT_LT(glm::distance(ToEuler(LookRotation({-1, 0, 0})), Vec3(0, 270, 0)), 1e-3);
}

TEST(Math, RealsBecomeIntegersWithoutOverflow) {
  // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  // A plain cast of a real outside the integer's range is undefined in C++; Truncate gives the
  // nearest limit instead, and 0 for NaN.
  EXPECT_EQ(Truncate(1e30), INT32_MAX);
  EXPECT_EQ(Truncate<int64_t>(-1e30), INT64_MIN);
  EXPECT_EQ(Truncate(NAN), 0);
}

TEST(Random, KeepsToItsRanges) {
  Random random(1);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) {
    drawn.insert(random.Range(-1, 2));
    // Reversed bounds are accepted: the result lies between 3 and 5.
    EXPECT_NEAR(random.Range(5.0f, 3.0f), 4, 1);
  }
  EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
  // An empty range gives its lower bound.
  EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace vantor
