#include "services/warnings/warning_service.h"

#include <gmock/gmock.h>

#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "engine/platform/platform.h"
#include "foundations/localization/localization.h"
#include "foundations/localization/localization_service.h"
#include "services/warnings/warning_config.h"
#include "support/engine_harness.h"

namespace vantor {

namespace {

// The shipped texts and warnings in the language of the locale.
class WarningServiceTest : public testing::Test {
 protected:
  void Start(std::string_view locale) {
    watch = Subscription();
    Platform::Current().SetLocale(Locale::Parse(locale));
    auto config = std::make_shared<LocalizationConfig>();
    config->AvailableLanguages = {Language::English, Language::Russian};
    texts.emplace(Node::Create("Texts")->AddComponent<Localization>(), config);
    warnings.emplace(Content::Load<WarningConfig>("Configs/WarningConfig"), *texts);
    watch = warnings->OnWarningRequested.Add([this](float seconds, const auto& data) {
      EXPECT_GT(seconds, 0);
      shown.push_back(data->TranslatedMessage() + "|" +
                      (data->MessageSprite() ? data->MessageSprite()->Name() : ""));
    });
  }

  EngineHarness engine;
  std::optional<LocalizationService> texts;
  std::optional<WarningService> warnings;
  std::vector<std::string> shown;
  Subscription watch;
};

TEST_F(WarningServiceTest, WordsEachWarningAndLogsAMissingText) {
  Start("en_GB");
  warnings->ShowLowMoneyWarning(250, "resources.money.name");
  warnings->ShowLowCardsWarning(3);
  warnings->ShowMaxGradeReachedWarning();
  warnings->ShowRewardedVideoNotAvailableWarning();
  EXPECT_THAT(engine.Logged().Errors(), testing::IsEmpty());
  warnings->ShowLowResourceWarning("1", 1, "no.such.key", "warning.cards", nullptr);

  EXPECT_THAT(
      shown, testing::ElementsAre("You need 250 coins|coin", "You need 3 cards|card",
                                  testing::EndsWith("!|crown"), testing::EndsWith("!|video"), "|"));
  EXPECT_EQ(engine.Logged().Count("Invalid localization key inclination_no.such.key_1"), 1);
}

TEST_F(WarningServiceTest, ACountTakesThePluralFormOfItsLanguage) {
  const std::map<std::pair<std::string, int>, std::string> cases = {
      {{"en_GB", 1}, "You need 1 card"},    {{"en_GB", 2}, "You need 2 cards"},
      {{"en_GB", 11}, "You need 11 cards"}, {{"ru_RU", 1}, "Нужна 1 карта"},
      {{"ru_RU", 3}, "Нужно 3 карты"},      {{"ru_RU", 5}, "Нужно 5 карт"},
      {{"ru_RU", 12}, "Нужно 12 карт"},     {{"ru_RU", 21}, "Нужна 21 карта"},
  };
  for (const auto& [call, expected] : cases) {
    const auto& [locale, count] = call;
    Start(locale);
    warnings->ShowLowCardsWarning(count);
    EXPECT_EQ(shown.back(), expected + "|card") << locale << " " << count;
  }
  warnings->ShowLowMoneyWarning(1, "resources.money.name");
  warnings->ShowLowMoneyWarning(250, "resources.money.name");
  ASSERT_GE(shown.size(), 2u);
  EXPECT_THAT(std::vector(shown.end() - 2, shown.end()),
              testing::ElementsAre("Нужна 1 монета|coin", "Нужно 250 монет|coin"));
  EXPECT_THAT(engine.Logged().Errors(), testing::IsEmpty());
}

}  // namespace

}  // namespace vantor
