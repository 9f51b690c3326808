#include "services/warnings/warning_service.h"

#include <gmock/gmock.h>

#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "foundations/localization/localization.h"
#include "foundations/localization/localization_service.h"
#include "services/warnings/warning_config.h"
#include "support/engine_harness.h"

namespace vantor {

namespace {

TEST(WarningService, WordsEachWarningAndLogsAMissingText) {
  EngineHarness engine;
  const LocalizationService texts(Node::Create("Texts")->AddComponent<Localization>(),
                                  std::make_shared<LocalizationConfig>());
  WarningService warnings(Content::Load<WarningConfig>("Configs/WarningConfig"), texts);
  std::vector<std::string> shown;
  const auto watch = warnings.OnWarningRequested.Add([&](float seconds, const auto& data) {
    EXPECT_GT(seconds, 0);
    shown.push_back(data->TranslatedMessage() + "|" +
                    (data->MessageSprite() ? data->MessageSprite()->Name() : ""));
  });

  warnings.ShowLowMoneyWarning("250", "resources.money.name");
  warnings.ShowLowCardsWarning("3");
  warnings.ShowMaxGradeReachedWarning();
  warnings.ShowRewardedVideoNotAvailableWarning();
  EXPECT_THAT(engine.Logged().Errors(), testing::IsEmpty());
  warnings.ShowLowResourceWarning("1", "no.such.key", "warning.cards", nullptr);

  EXPECT_THAT(
      shown, testing::ElementsAre("You need 250 Coins|coin", "You need 3 Cards|card",
                                  testing::EndsWith("!|crown"), testing::EndsWith("!|video"), "|"));
  EXPECT_EQ(engine.Logged().Count("Invalid localization key no.such.key"), 1);
}

}  // namespace

}  // namespace vantor
