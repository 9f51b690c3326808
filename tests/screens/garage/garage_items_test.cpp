/*
 * Checks the garage's stat row and section heading on the shipped templates, with thresholds and
 * colours replaced by the tests' own. A value goes in through the row's update calls, and the
 * result is read back from the images and labels of the canvas. Previews appear only after a delay
 * in engine time, so those tests run the clock first.
 */
#include <gmock/gmock.h>

#include "data/cars/reference_unit_vantor.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "screens/garage/items/item_character_view_vantor.h"
#include "screens/garage/items/item_grid_vantor.h"
#include "support/canvas_probe.h"

namespace vantor {
namespace {

using testing::ElementsAre;

class StatRowTest : public testing::Test {
 protected:
  std::vector<float> Fills(const std::string& layer) const {
    std::vector<float> fills;
    for (const Ref<Node>& segment : canvas->FindDescendant("Bar")->Children()) {
      const auto image = segment->Find(layer)->GetComponent<Image>();
      // A transparent segment counts as empty, whatever fill it still holds.
      fills.push_back(image->Alpha() > 0 ? image->FillAmount() : 0);
    }
    return fills;
  }

  EngineHarness engine;
  Ref<Node> canvas = SpawnCanvas(engine, R"({"include": "UI/Items/ItemType/ItemCharacterView",
      "components": {"KzView": null, "ItemCharacterViewVantor": {
        "view": null, "featureShowDelay": 1.5, "defaultOption": {"percentFill": 0}, "fillOptions": [
          {"value": 200, "percentFill": 3.5}, {"value": 200, "percentFill": 2},
          {"value": 100, "percentFill": 1.2}, {"value": 300, "percentFill": 9},
          {"paramName": "Reduction", "value": 0, "percentFill": 4}]}}})");
  Ref<ItemCharacterViewVantor> row = canvas->GetComponentInChildren<ItemCharacterViewVantor>();
};

TEST_F(StatRowTest, FillsByTheHighestThresholdReachedOfItsOwnStat) {
  const std::pair<float, std::vector<float>> cases[] = {
      {99, {1, 0, 0, 0}}, {100, {1, 0.5f, 0, 0}}, {250, {1, 1, 1, 0.5f}}, {300, {1, 1, 1, 1}}};
  for (const auto& [value, fills] : cases) {
    row->UpdateData("", value, "", SettingName::Speed, false, 0);
    EXPECT_EQ(Fills("Value"), fills) << value;
    EXPECT_THAT(Fills("Before"), ElementsAre(0, 0, 0, 0));
  }

  row->UpdateData("", 201.9f, "", SettingName::Speed, true, 100);
  EXPECT_THAT(Fills("Before"), ElementsAre(1, 0.5f, 0, 0));
  // The gain is 101.9, and its fraction is dropped rather than rounded up.
  EXPECT_EQ(canvas->FindDescendant("Gain")->GetComponent<Label>()->Text(), "+101");
}

TEST_F(StatRowTest, OnlyTheLatestPreviewShowsAndOnlyAfterItsDelay) {
  row->UpdateFeatureData(300, 100, SettingName::Speed, kWhite);
  engine.RunSeconds(1);
  row->UpdateFeatureData(200, 100, SettingName::Speed, kWhite);
  engine.RunSeconds(1);
  // After 2 s the first preview's 1.5 s are over, but the second call has replaced it and is due
  // at 2.5 s.
  EXPECT_THAT(Fills("Next"), ElementsAre(0, 0, 0, 0));

  engine.RunSeconds(0.6f);
  EXPECT_THAT(Fills("Next"), ElementsAre(1, 1, 1, 0.5f));
  EXPECT_EQ(canvas->FindDescendant("NextGain")->GetComponent<Label>()->Text(), "+100");
}

TEST_F(StatRowTest, AGainThatRoundsToNothingHasNoFigure) {
  row->UpdateFeatureData(100.4f, 100, SettingName::Speed, kWhite);
  engine.RunSeconds(1.6f);
  EXPECT_EQ(canvas->FindDescendant("NextGain")->GetComponent<Label>()->Alpha(), 0);
}

TEST(SectionHeadingTest, AWayWithoutAColourTakesTheFirst) {
  EngineHarness engine;
  const Ref<Node> canvas = SpawnCanvas(engine, R"({"include": "UI/Items/ItemType/ItemGrid",
      "components": {"ItemGridVantor": {"pagesColor": ["#000000"]}}})");
  canvas->GetComponentInChildren<ItemGridVantor>()->Initialize({PageUnlock::Ads});

  const auto title = canvas->GetComponentInChildren<Label>();
  EXPECT_EQ(title->Text(), "label_ads");
  EXPECT_EQ(title->GetColor(), kBlack);
}

}  // namespace
}  // namespace vantor
