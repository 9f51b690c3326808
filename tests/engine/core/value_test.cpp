#include <gtest/gtest.h>

#include "engine/content/json.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace vantor {
namespace {

enum class Side { Left = 3, Right = 7 };
VANTOR_ENUM(Side, Left, Right);

TEST(Value, ReadsAreExactButForAnEnumerationsInteger) {
  EXPECT_FALSE(Value(int64_t{7}).Is<int32_t>());
  EXPECT_FALSE(Value(7.0).Is<float>());
  EXPECT_FALSE(Value(7).Is<Side>());
  EXPECT_EQ(Value(Side::Right).As<int32_t>(), 7);
  EXPECT_EQ(Value("text").GetKind(), Value::Kind::Text);
  EXPECT_EQ(Value(Vec3(1, 2, 3)).As<Vec3>().y, 2);
  EXPECT_THROW(Value("7").As<int32_t>(), InvalidCastError);
}

TEST(Value, AReferenceToADestroyedObjectIsNull) {
  auto object = std::make_unique<Object>();
  const Ref<Object> ref = object.get();
  const Value value = ref;
  object.reset();
  EXPECT_TRUE(value.IsNull());
  EXPECT_THROW(ref->ToString(), NullReferenceError);
}

TEST(Text, FormatsEveryKindFreeOfTheLocale) {
  EXPECT_EQ(Format("{1} {0} {{{2}}} {3} {4}", 0.1f, true, Side::Left, 5.0, 1e20),
            "True 0.1 {Left} 5 1E+20");
  EXPECT_EQ(Format("{0:F1} {1:N0} {2:00} {3:0.##} {4:X2}", -2.25, 1234567, 5, 0.5, 10),
            "-2.3 1,234,567 05 0.5 0A");
  for (const char* pattern : {"{1}", "{", "}", "{x}", "{0:Q}"}) {
    EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
  }
}

TEST(Text, CountsCharactersAndMendsStrayBytes) {
  EXPECT_EQ(CharacterCount("añ日😀"), 4u);
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("añ日😀\xE6\x97")), "añ日😀\uFFFD");
}

TEST(Json, KeepsOrderAndTheKindOfEachNumber) {
  const std::string text =
      "{\n  \"z\": 5.0,\n  \"a\": [\n    5,\n    \"é\\n\\u0001\\\"\"\n  ],\n  \"e\": {}\n}";
  EXPECT_EQ(PrintJson(ParseJson(text)), text);
  EXPECT_EQ(ParseJson(PrintJson(1e300)), Value(1e300));
}

TEST(Json, RejectsDamageWithoutCrashing) {
  for (const std::string& text : {std::string(), std::string("{\"a\": 1"), std::string("\"\xFF\""),
                                  std::string("1e999"), std::string(100000, '[')}) {
    EXPECT_THROW(ParseJson(text), FormatError) << text.substr(0, 10);
  }
}

TEST(Math, AnglesFollowTheGamesHandedness) {
  EXPECT_NEAR((FromEuler({0, 90, 0}) * kForward).x, 1, 1e-6);
  EXPECT_NEAR((FromEuler({90, 0, 0}) * kForward).y, -1, 1e-6);
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4);
  EXPECT_LT(glm::distance(ToEuler(FromEuler({-20, 200, 30})), Vec3(340, 200, 30)), 1e-3);
  EXPECT_LT(glm::distance(ToEuler(LookRotation({-1, 0, 0})), Vec3(0, 270, 0)), 1e-3);
}

TEST(Math, RealsBecomeIntegersWithoutOverflow) {
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(Truncate(1e30), INT32_MAX);
  EXPECT_EQ(Truncate<int64_t>(-1e30), INT64_MIN);
  EXPECT_EQ(Truncate(NAN), 0);
}

TEST(Random, KeepsToItsRanges) {
  Random random(1);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) {
    drawn.insert(random.Range(-1, 2));
    EXPECT_NEAR(random.Range(5.0f, 3.0f), 4, 1);
  }
  EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
  EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace vantor
