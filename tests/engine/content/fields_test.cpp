/*
 * Checks the field lists that types declare in Describe and the operations built on them: copying,
 * comparing, reading with ranges, and storing to a dictionary and back. One Describe serves them
 * all, so a type names its fields and their limits in one place. Failures are matched by exception
 * type and by part of the message, which has to name the field at fault.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/curve.h"
#include "engine/content/json.h"
#include "engine/core/errors.h"
#include "support/field_variation.h"

namespace vantor {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Lists "extra" only when it is wide, which nothing copies: a list that depends on state.
struct Uneven {
  bool isWide = false;
  bool isExtraLast = false;
  int32_t count = 0;
  float extra = 0;

  // A narrow object lists just count. With extra last, the narrow list is the beginning of the
  // wide one, so the mismatch shows only when one list runs out before the other.
  void Describe(Fields& fields) {
    if (isWide && !isExtraLast) fields("extra", extra);
    fields("count", count);
    if (isWide && isExtraLast) fields("extra", extra);
  }
};

TEST(FieldLists, TwoObjectsWhoseListsDifferAreNeverWalkedSideBySide) {
  // Wide against narrow, each way round, with the extra field first and last.
  for (const bool isExtraLast : {false, true}) {
    for (const bool isFromWide : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << "extra last " << isExtraLast << ", from wide " << isFromWide);
      const Uneven from{.isWide = isFromWide, .isExtraLast = isExtraLast, .count = 3};
      // The opposite width makes the lists differ in all four rounds, and the longer list is once
      // on each side.
      Uneven to{.isWide = !isFromWide, .isExtraLast = isExtraLast};
      const auto message = HasSubstr("list their fields apart");
      EXPECT_THAT([&] { Fields::Copy(from, to, {}); },
                  ThrowsMessage<InvalidOperationError>(message));
      EXPECT_THAT([&] { Fields::Differences(from, to); },
                  ThrowsMessage<InvalidOperationError>(message));
    }
  }
  const Uneven from{.isWide = true, .count = 3, .extra = 2};
  // The width has to be set by hand before copying, since it is not a listed field. With equal
  // widths the lists match, and both operations work.
  Uneven to{.isWide = true};
  Fields::Copy(from, to, {});
  EXPECT_EQ(to.count, 3);
  EXPECT_EQ(to.extra, 2);
  EXPECT_THAT(Fields::Differences(from, to), IsEmpty());
}

// Reads itself and has no dictionary form.
struct Formless {
  void ReadContent(const Source&) {}
  bool operator==(const Formless&) const = default;
};

// True when the call compiles for T. The refusal therefore has to be part of the operator's
// signature: an error inside its body would stop the build instead of making this false.
template <class T>
concept Listed = requires(Fields& fields, T& field) { fields("f", field); };
template <class T>
concept ListedUnstored = requires(Fields& fields, T& field) { fields.Unstored("f", field); };

TEST(FieldLists, AFieldWithNoDictionaryFormIsListedOnlyAsUnstored) {
  static_assert(!Listed<Formless>);
  // A container is refused along with its elements.
  static_assert(!Listed<std::vector<Formless>>);
  static_assert(ListedUnstored<Formless>);
  static_assert(Listed<float>);
  static_assert(Listed<Quat>);
  static_assert(Listed<Curve>);
}

struct Motion {
  float speed = 0;
  std::vector<double> gears;
  std::optional<int64_t> laps;
  Vec3 push;

  // A range on a container, an optional or a vector applies to the numbers inside it: each gear
  // must be within 1 to 9, and each component of push at least -1.
  void Describe(Fields& fields) {
    fields("speed", speed, AtLeast(0));
    fields("gears", gears, Between(1, 9));
    fields("laps", laps, AtMost(99));
    fields("push", push, AtLeast(-1));
  }
};

struct Car {
  Motion motion;
  float tilt = 0;

  // Ranges combine by intersection: speed, at least 0 by itself, becomes 0 to 50 here, while gears
  // stay at 1 to 9 because 50 is the looser limit.
  void Describe(Fields& fields) {
    // The car's own range narrows that of the motion.
    fields("motion", motion, AtMost(50));
    fields("tilt", tilt);
  }
};

void Read(const Value& json, Car& car) { Fields::Read(Source(json, "Cars/one.json"), car); }

TEST(FieldRanges, ANumberOutsideItsRangeFailsLoadingWithTheFileTheFieldAndTheValue) {
  // JSON has no way to write NaN, so the cases that need it build their dictionary directly.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::pair<Value, std::string> cases[] = {
      {ParseJson(R"({"motion": {"speed": -0.5}})"),
       "Cars/one.json: motion.speed: -0.5 is out of range: it must be between 0 and 50"},
      {Dictionary{{"motion", Dictionary{{"speed", nan}}}}, "motion.speed: NaN is out of range"},
      // Too large for a float, so infinite once read.
      {ParseJson(R"({"motion": {"speed": 1e39}})"), "motion.speed: Infinity is out of range"},
      {ParseJson(R"({"motion": {"speed": 51}})"), "motion.speed: 51 is out of range"},
      {ParseJson(R"({"motion": {"gears": [1, 0.5]}})"),
       "motion.gears[1]: 0.5 is out of range: it must be between 1 and 9"},
      {ParseJson(R"({"motion": {"laps": 100}})"), "motion.laps: 100 is out of range"},
      {ParseJson(R"({"motion": {"push": [0, -2, 0]}})"), "motion.push[1]: -2 is out of range"},
      {Dictionary{{"tilt", nan}}, "tilt: NaN is out of range: it must be a number"},
  };
  // Messages are matched as substrings, so most cases give only the part that tells them apart. A
  // fresh car each time keeps the cases independent.
  for (const auto& [json, message] : cases) {
    Car car;
    EXPECT_THAT([&] { Read(json, car); }, ThrowsMessage<ContentError>(HasSubstr(message)))
        << PrintJson(json);
  }

  Car car;
  // Limits are inclusive: 50, 1, 9 and -1 each sit exactly on one. Tilt has no range, so a huge
  // finite number passes where NaN did not.
  Read(ParseJson(R"({"motion": {"speed": 50, "gears": [1, 9], "laps": 40, "push": [-1, 0, 8]},
                     "tilt": -1e30})"),
       car);
  EXPECT_EQ(car.motion.speed, 50);
  EXPECT_EQ(car.motion.gears, (std::vector<double>{1, 9}));
  EXPECT_EQ(car.tilt, -1e30f);
}

TEST(FieldLists, AWholeDictionaryFormMustHoldEveryStoredField) {
  // The unstored field is left out of the dictionary form, and a whole read must not ask for it.
  struct Pair {
    int32_t kept = 0;
    std::vector<Formless> formless;
    void Describe(Fields& fields) {
      fields("kept", kept);
      fields.Unstored("formless", formless);
    }
  };
  struct Holder {
    Pair pair;
    std::string name;
    void Describe(Fields& fields) {
      fields("pair", pair);
      fields("name", name);
    }
  };

  Holder holder{.pair = {.kept = 4}, .name = "a"};
  const Value form = Fields::Store(holder);
  EXPECT_EQ(PrintJson(form, JsonStyle::OneLine), R"({"pair":{"kept":4},"name":"a"})");
  Holder read;
  // Whole makes a missing stored field an error, also inside nested objects.
  Fields::Read(Source(form, "the form").Whole(), read);
  EXPECT_EQ(read.pair.kept, 4);

  // As if writing had left out "kept".
  const Value partial = ParseJson(R"({"pair": {}, "name": "a"})");
  // Ordinary content may leave fields out, so the same dictionary is accepted without Whole and
  // refused with it.
  Fields::Read(Source(partial, "content"), read);
  EXPECT_THAT([&] { Fields::Read(Source(partial, "the form").Whole(), read); },
              ThrowsMessage<ContentError>(HasSubstr("the form: pair: \"kept\" is missing")));
}

enum class Gear { Low, High, Reverse };
VANTOR_ENUM(Gear, Low, High, Reverse);

struct Part {
  int32_t count = 0;
  std::vector<std::string> names;

  void Describe(Fields& fields) {
    fields("count", count);
    fields("names", names);
  }
};

// Gathers maps, a shared pointer, an optional enum, nested objects, a curve and a rotation, so
// that one round trip covers them together.
struct Kit {
  std::map<std::string, float> byName;
  std::shared_ptr<std::map<std::string, int64_t>> shared;
  std::optional<Gear> gear;
  std::vector<Part> parts;
  Curve curve;
  Quat turn;

  void Describe(Fields& fields) {
    fields("byName", byName);
    fields("shared", shared);
    fields("gear", gear);
    fields("parts", parts);
    fields("curve", curve);
    fields("turn", turn);
  }
};

TEST(FieldLists, VaryingFillsEveryKindOfFieldAndTheDictionaryFormKeepsIt) {
  Kit kit;
  int seed = 0;
  // Vary puts one entry into each empty container and fills the empty pointer and the optional.
  // Without that the round trip below would compare little but defaults.
  Vary(kit, seed);
  ASSERT_EQ(kit.byName.size(), 1u);
  ASSERT_TRUE(kit.shared);
  EXPECT_EQ(kit.shared->size(), 1u);
  EXPECT_TRUE(kit.gear);
  ASSERT_EQ(kit.parts.size(), 1u);
  EXPECT_EQ(kit.parts[0].names.size(), 1u);
  EXPECT_EQ(Fields::Differences(Kit{}, kit).size(), 4u);

  const Value form = Fields::Store(kit);
  Kit read;
  Fields::Read(Source(form, "the form").Whole(), read);
  // Reading starts from a default Kit, so a field lost on the way out or back would show up here
  // as a difference.
  EXPECT_THAT(Fields::Differences(kit, read), IsEmpty()) << PrintJson(form);
}

}  // namespace
}  // namespace vantor
