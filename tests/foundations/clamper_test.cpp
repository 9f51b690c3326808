/*
 * Pins down the clamping, change events, dictionary form and text of Clamper. The table test
 * applies one operation per case to a new clamper and compares its three numbers and the reported
 * values.
 */
#include "foundations/clamper.h"

#include <gtest/gtest.h>

#include "foundations/files/json_helper.h"

namespace vantor {
namespace {

Vec3 Numbers(const Clamper& clamper) { return {clamper.Min(), clamper.Current(), clamper.Max()}; }

TEST(ClamperTest, EachOperationClampsAndReportsInItsOwnWay) {
  struct Case {
    const char* name;
    void (*operation)(Clamper&);
    Vec3 numbers;
    std::vector<float> events;
  };
  // The cases start from 0, 4, 10. Events carry different things: Increment reports the amount
  // asked for, 20 and not the 6 applied, and reaching the minimum reports 0 first. Set reports old
  // minus requested, 4 - 17 = -13. SetByPercent reports the new value.
  const Case cases[] = {
      {"over", [](Clamper& c) { c.Increment(20); }, {0, 10, 10}, {20}},
      {"under", [](Clamper& c) { c.Increment(-7); }, {0, 0, 10}, {0, -7}},
      {"plus", [](Clamper& c) { c.Plus(1); }, {0, 5, 10}, {}},
      {"set", [](Clamper& c) { c.Set(17); }, {0, 10, 10}, {-13}},
      {"percent", [](Clamper& c) { c.SetByPercent(0.7f); }, {0, 7, 10}, {7}},
      {"range", [](Clamper& c) { c.AdditionByPercent(Clamper(0.5f, 0, 0.5f)); }, {0, 9, 10}, {}},
      {"unclamped", [](Clamper& c) { c.Set(15, 12); }, {0, 15, 12}, {}},
      {"scaled", [](Clamper& c) { c *= 2; }, {0, 8, 20}, {}},
      {"reversed", [](Clamper& c) { c -= Clamper(-10, 0, 10); }, {10, 10, 0}, {10}},
      {"not a number", [](Clamper& c) { c += std::nanf(""); }, {0, 10, 10}, {}},
  };
  for (const Case& test : cases) {
    Clamper clamper(0, 4, 10);
    std::vector<float> events;
    clamper.OnChangeCurrent.Add([&](float value) { events.push_back(value); }).Detach();

    test.operation(clamper);
    EXPECT_EQ(Numbers(clamper), test.numbers) << test.name;
    EXPECT_EQ(events, test.events) << test.name;
  }
}

TEST(ClamperTest, ItsDictionaryFormIsGoodOnlyInMemory) {
  const DictionaryPtr saved = Clamper(0.5f, 1).Serialize();
  EXPECT_EQ(Numbers(Clamper(saved)), Vec3(0, 0.5f, 1));
  // Going through JSON text loses the numbers, so the form must not be written to a file.
  EXPECT_EQ(Numbers(Clamper(JsonHelper::FromJSON(JsonHelper::ToJSON(saved)))), Vec3(0));
}

TEST(ClamperTest, StatsShowWholeNumbersWithTheirUnits) {
  const Clamper stat(2.7f, 3, 25.9f);
  // The maximum is cut to 25 before the conversion: 25 * 3.6 = 90.
  EXPECT_EQ(stat.ToString(SettingName::Speed), "90 km/h");
  EXPECT_EQ(stat.ToString(SettingName::Damage), "2 - 25.9");
  EXPECT_EQ(stat.ToString(SettingName::Accelerate), "25");
}

}  // namespace
}  // namespace vantor
