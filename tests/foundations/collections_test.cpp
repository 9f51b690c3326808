/*
 * Checks the helpers for random picks, list slices, lookups, enumerations, keyed tables and queued
 * notifications. Random picks are drawn many times through Outcomes and judged by the set of
 * values seen.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundations/clamper.h"
#include "foundations/extension_methods.h"
#include "foundations/game_informer_service.h"
#include "foundations/serializable_dictionary.h"
#include "foundations/tools/kz_common.h"
#include "foundations/tools/kz_tool_box.h"
#include "foundations/types/page.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

namespace Em = ExtensionMethods;

// Comparing the whole set tests both ends of a window: a value outside it adds an entry, and a
// value never drawn leaves one out. With at most three equally likely values, missing one in 1000
// draws is practically impossible.
template <class Draw>
std::set<int> Outcomes(Draw draw) {
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(draw());
  return seen;
}

TEST(RandomDrawsTest, PicksCoverTheirWindowAndNoMore) {
  std::vector<int> list = {10, 11, 12, 13, 14};

  // The upper bound is exclusive.
  EXPECT_EQ(Outcomes([] { return Em::GetRandom(5, 8); }), std::set({5, 6, 7}));
  EXPECT_EQ(Outcomes([] { return KzToolBox::Rnd(2, true); }), std::set({-1, 0, 1}));
  EXPECT_EQ(Outcomes([&] { return Em::RandomElement(list, 3); }), std::set({13, 14}));
  // A start beyond the list falls back to the last element, and a negative one to the first.
  // GetAtRandom differs: a start at the list's size gives a default value.
  EXPECT_EQ(Outcomes([&] { return Em::RandomElement(list, 10); }), std::set({14}));
  EXPECT_EQ(Outcomes([&] { return Em::RandomElement(list, -3, 2); }), std::set({10, 11}));
  EXPECT_EQ(Outcomes([&] { return Em::GetAtRandom(list, 3, 99); }), std::set({13, 14}));
  EXPECT_EQ(Em::GetAtRandom(list, 5), 0);
  EXPECT_EQ(Em::RandomElement(std::set<int>()), 0);
  EXPECT_THROW(ServiceExtensions::RandomElement(std::vector<int>()), OutOfRangeError);

  // The window from 1 up to 2 holds one element, so the pick is certain, and the last argument
  // removes it from the list.
  EXPECT_EQ(Em::GetAtRandom(list, 1, 2, true), 11);
  EXPECT_EQ(list, std::vector({10, 12, 13, 14}));
}

TEST(RandomDrawsTest, WeightsAreFilledUpOrCutToTheList) {
  std::vector<int32_t> few = {0};
  EXPECT_EQ(Outcomes([&] {
              return Em::RandomWeightElement(std::vector{1, 2, 3}, few);
            }),
            std::set({2, 3}));
  // The call fills up the caller's own weights with tens. The given 0 stays, so the first element
  // is never picked.
  EXPECT_EQ(few, std::vector({0, 10, 10}));

  // The third weight has no element. Were it counted, it would win nearly every draw.
  std::vector<int32_t> many = {1, 0, 1000};
  EXPECT_EQ(Outcomes([&] {
              return Em::RandomWeightElement(std::vector{1, 2}, many);
            }),
            std::set({1}));
}

TEST(CollectionsTest, ConvertsAndCopies) {
  const auto original = std::make_shared<Clamper>(7);
  const std::vector<std::shared_ptr<Object>> objects = {original, nullptr};
  // Null entries pass through, while an object of another type throws.
  EXPECT_EQ(Em::Convert<Clamper>(objects),
            (std::vector<std::shared_ptr<Clamper>>{original, nullptr}));
  EXPECT_THROW(Em::Convert<Asset>(objects), InvalidCastError);

  const auto copy = Em::DeepCopy(original);
  original->SetAll(0);
  EXPECT_EQ(copy->Max(), 7);
}

TEST(ToolBoxTest, SlicesAndSearches) {
  const std::vector<int> list = {0, 1, 2, 3, 4};
  EXPECT_EQ(KzToolBox::SubList(list, 2), std::vector({2, 3, 4}));
  EXPECT_EQ(KzToolBox::SubList(list, 2, 2), std::vector({2, 3}));
  EXPECT_TRUE(KzToolBox::SubList(list, 7).empty());

  const Dictionary table = {{"gap", nullptr}, {"a", 1}, {"b", 1}};
  EXPECT_EQ(KzToolBox::GetKeyByValue(table, Value(1)), "a");
  // Searching for null does not find "gap", although its value is null.
  EXPECT_EQ(KzToolBox::GetKeyByValue(table, Value()), "");
  EXPECT_EQ(KzToolBox::GetKeyByValue(std::map<int, std::string>{{4, "x"}}, "x"), 4);
}

TEST(ToolBoxTest, EnumerationsGoByPositionAndParseNamesOrNumbers) {
  EXPECT_EQ(KzToolBox::EnumMath<DebugType>(0, -1), DebugType::Saver);
  EXPECT_EQ(KzToolBox::EnumMath<Page>(1, 1), Page::Loading);
  EXPECT_TRUE(KzToolBox::Enamable<DebugType>(42));
  // Names are matched by case, so "core" fails where "Core" parses.
  EXPECT_FALSE(KzToolBox::Enamable<DebugType>("core"));
  EXPECT_EQ(KzToolBox::ToEnum<DebugType>("Core"), DebugType::Core);
  EXPECT_THROW(KzToolBox::ToEnum<DebugType>(nullptr), ArgumentError);
}

TEST(SerializableDictionaryTest, ALoadWithARepeatedKeyLeavesTheTableAsItWas) {
  LogRecorder log;
  SerializableDictionary<std::string, int32_t> table;
  const auto load = [&](std::vector<const char*> keys) {
    ValueList items;
    // The size is read before the item is added, so values count from 0: "a" gets 0 and "A" gets
    // 1.
    for (const char* key : keys) items.push_back(Dictionary{{"Key", key}, {"Value", items.size()}});
    Fields::Read(Source(Dictionary{{"items", Value::List(items)}}, "table"), table);
  };

  load({"gone"});
  load({"a", "A"});
  load({"b", "c", "b"});
  EXPECT_EQ(log.Count("Duplicate items founded"), 1);
  // The second load replaced "gone". The third failed as a whole, so not even its unique key "c"
  // got in.
  EXPECT_EQ(table.Dictionary(), (std::unordered_map<std::string, int32_t>{{"a", 0}, {"A", 1}}));
  EXPECT_THROW(table["c"], KeyNotFoundError);
}

TEST(GameInformerTest, GivesOneTypesNotificationsByPriority) {
  GameInformerService informer;
  informer.Create("base", 2, {});
  informer.Create("other", 0, {});
  informer.Create("base", 1, {});

  // Lower numbers come first whatever the order of creation, and the "other" notification is
  // passed over despite its 0.
  EXPECT_EQ(informer.GetNext("base")->Priority, 1);
  EXPECT_EQ(informer.GetNext("base")->Priority, 2);
  EXPECT_FALSE(informer.GetNext("base"));
  EXPECT_TRUE(informer.HasNext("other"));
}

}  // namespace
}  // namespace vantor
