/*
 * Checks the words and the icon of the warnings a player gets, in the languages that the game
 * ships. Start sets the locale, builds the texts and then the warning service on top of them, and
 * each requested warning is recorded as one line of message and sprite name. The tests ask for
 * warnings and compare these lines. One test replaces the shipped texts by a small table without
 * plural forms, and the last suite runs a set of counts through every language in its list.
 */
#include "services/warnings/warning_service.h"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <string_view>

#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "foundations/localization/localization.h"
#include "foundations/localization/localization_service.h"
#include "foundations/localization/translate.h"
#include "services/warnings/warning_config.h"
#include "support/engine_harness.h"

namespace vantor {

namespace {

// The shipped texts and warnings in the language of the locale.
class WarningServiceTest : public testing::Test {
 protected:
  // May be called again within a test to change the language. The locale is set before the texts
  // are built, and the warnings are built last because they are given the texts.
  void Start(std::string_view locale) {
    // Lets go of the old warning service before emplace replaces it below.
    watch = Subscription();
    Platform::Current().SetLocale(Locale::Parse(locale));
    texts.emplace(Node::Create("Texts")->AddComponent<Localization>(),
                  Content::Load<LocalizationConfig>("Configs/LocalizationConfig"));
    warnings.emplace(Content::Load<WarningConfig>("Configs/WarningConfig"), *texts);
    watch = warnings->OnWarningRequested.Add([this](float seconds, const auto& data) {
      EXPECT_GT(seconds, 0);
      // For example "You need 3 cards|card". A warning without a sprite ends with the bar.
      shown.push_back(data->TranslatedMessage() + "|" +
                      (data->MessageSprite() ? data->MessageSprite()->Name() : ""));
    });
  }

  // The engine comes first and so is destroyed last, after the services and the subscription that
  // need it.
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
  // Both the text and the sprite are missing, so the recorded line is just "|". The check for
  // errors comes before this call, since a missing key is logged.
  warnings->ShowLowResourceWarning("1", 1, "no.such.key", "warning.cards", nullptr);

  EXPECT_THAT(
      shown, testing::ElementsAre("You need 250 coins|coin", "You need 3 cards|card",
                                  testing::EndsWith("!|crown"), testing::EndsWith("!|video"), "|"));
  EXPECT_EQ(engine.Logged().Count("Invalid localization key no.such.key"), 1);
}

// A table written before counts had plural forms.
struct PlainTexts : ILocalizationService {
  // Always sets value, to an empty text when the key is missing, so a caller never goes on with
  // what was there before.
  bool TryLocalize(std::string_view key, std::string& value) const override {
    const auto found = texts.find(std::string(key));
    value = found == texts.end() ? "" : found->second;
    return found != texts.end();
  }
  Language CurrentLanguage() const override { return Language::English; }

  // None of the keys is a plural form, so the texts are used as they are: {0} takes the count and
  // {1} the word.
  std::map<std::string, std::string> texts = {{"warning.low_money", "Short by {0} {1}"},
                                              {"warning.low_cards", "Short by {0} {1}"},
                                              {"warning.cards", "cards"},
                                              {"coins", "coins"}};
};

TEST_F(WarningServiceTest, ACountWithoutPluralFormsTakesTheTextOfItsKey) {
  const PlainTexts plain;
  WarningService service(Content::Load<WarningConfig>("Configs/WarningConfig"), plain);
  const auto watched = service.OnWarningRequested.Add(
      [this](float, const auto& data) { shown.push_back(data->TranslatedMessage()); });

  // The word comes from the key passed in, "coins". For cards it comes from "warning.cards", which
  // the call does not name.
  service.ShowLowMoneyWarning(30, "coins");
  service.ShowLowCardsWarning(2);

  EXPECT_THAT(shown, testing::ElementsAre("Short by 30 coins", "Short by 2 cards"));
  EXPECT_THAT(engine.Logged().Errors(), testing::IsEmpty());
}

TEST_F(WarningServiceTest, ACountTakesThePluralFormOfItsLanguage) {
  // In Russian 1 and 21 share a form, 3 has another, and 5 and 12 share the third, so the last
  // digit alone does not decide. The map is sorted by locale, which leaves the Russian services
  // running for the checks after the loop.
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
  // The iterators below step back two elements, which needs at least two.
  ASSERT_GE(shown.size(), 2u);
  EXPECT_THAT(std::vector(shown.end() - 2, shown.end()),
              testing::ElementsAre("Нужна 1 монета|coin", "Нужно 250 монет|coin"));
  EXPECT_THAT(engine.Logged().Errors(), testing::IsEmpty());
}

// A shipped language and how it words a count: its forms for one, for a few and for many, as
// "inclination_<word>_1" to "_3" hold them, and which of the three each of kCounts takes.
struct Plurals {
  // The code names the language in the game, and the locale is what the platform reports; a test
  // checks that the second leads to the first.
  const char* code;
  const char* locale;
  // Indexed by form: 0 for one, 1 for a few, 2 for many. A form that the language does not use is
  // left empty.
  std::array<const char*, 3> days;
  std::array<const char*, 3> cards;
  const char* forms;
};

// Chosen where rules part: 11 and 111 are teens, while 21 and 101 end in 1 without being teens.
// The strings of forms follow this order, so a count added here needs a letter in each of them.
constexpr std::array kCounts = {0, 1, 2, 5, 11, 21, 101, 111};

class PluralForms : public WarningServiceTest, public testing::WithParamInterface<Plurals> {};

TEST_P(PluralForms, ACountReadsRightInEveryShippedLanguage) {
  const Plurals& language = GetParam();
  Start(language.locale);
  ASSERT_EQ(texts->CurrentLanguage(), LanguageExtensions::ToLanguage(language.code));

  for (size_t i = 0; i < kCounts.size(); ++i) {
    const int count = kCounts[i];
    // The position of the letter is the index of the form: o gives 0, f gives 1 and m gives 2. For
    // 21 in Russian the letter is o, so "21 день" is expected. Any other letter would give an
    // index outside the arrays.
    const size_t form = std::string_view("ofm").find(language.forms[i]);
    warnings->ShowLowCardsWarning(count);
    EXPECT_EQ(ExtensionMethods::GetLocatizedInclination(count, "days", true),
              std::to_string(count) + " " + language.days[form])
        << count;
    // Format puts the count in place of {0}, as the service has to do in the shipped text.
    EXPECT_EQ(shown.back(), Format(language.cards[form], count) + "|card") << count;
  }
  EXPECT_THAT(engine.Logged().Errors(), testing::IsEmpty());
}

// One letter for each of kCounts: o for the form for one, f for a few, m for many.
constexpr const char* kOneOther = "mommmmmm";
// With m for every count only the third form is ever read, so these languages leave the other two
// empty.
constexpr const char* kOneForm = "mmmmmmmm";

INSTANTIATE_TEST_SUITE_P(
    All, PluralForms,
    testing::Values(
        Plurals{"EN",
                "en_GB",
                {"day", "", "days"},
                {"You need {0} card", "", "You need {0} cards"},
                kOneOther},
        Plurals{"DE",
                "de_DE",
                {"Tag", "", "Tage"},
                {"Du brauchst {0} Karte", "", "Du brauchst {0} Karten"},
                kOneOther},
        Plurals{"IT",
                "it_IT",
                {"giorno", "", "giorni"},
                {"Ti serve {0} carta", "", "Ti servono {0} carte"},
                kOneOther},
        Plurals{"ES-EU",
                "es_ES",
                {"día", "", "días"},
                {"Necesitas {0} carta", "", "Necesitas {0} cartas"},
                kOneOther},
        Plurals{"ES-LATAM",
                "es_MX",
                {"día", "", "días"},
                {"Necesitas {0} carta", "", "Necesitas {0} cartas"},
                kOneOther},
        Plurals{"PT-EU",
                "pt_PT",
                {"dia", "", "dias"},
                {"Precisas de {0} carta", "", "Precisas de {0} cartas"},
                kOneOther},
        Plurals{"PT-BR",
                "pt_BR",
                {"dia", "", "dias"},
                {"Você precisa de {0} carta", "", "Você precisa de {0} cartas"},
                kOneOther},
        // Zero is singular in French.
        Plurals{"FR",
                "fr_FR",
                {"jour", "", "jours"},
                {"Il te faut {0} carte", "", "Il te faut {0} cartes"},
                "oommmmmm"},
        // 21 and 101 go with 1, 2 to 4 have their own form, and the teens of every hundred go
        // with 5.
        Plurals{"RU",
                "ru_RU",
                {"день", "дня", "дней"},
                {"Нужна {0} карта", "Нужно {0} карты", "Нужно {0} карт"},
                "mofmmoom"},
        Plurals{"TR", "tr_TR", {"", "", "gün"}, {"", "", "{0} kart gerekiyor"}, kOneForm},
        Plurals{"JA", "ja_JP", {"", "", "日"}, {"", "", "カードが{0}枚必要だよ"}, kOneForm},
        Plurals{"KO", "ko_KR", {"", "", "일"}, {"", "", "카드 {0}\u2060장이 필요해요"}, kOneForm},
        Plurals{"TH", "th_TH", {"", "", "วัน"}, {"", "", "ต้องมี {0} การ์ด"}, kOneForm},
        Plurals{"ZN", "zh_CN", {"", "", "天"}, {"", "", "需要 {0} 张卡片"}, kOneForm}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in the name of a case, so "ES-EU"
      // becomes "ESEU".
      std::string name = info.param.code;
      std::erase(name, '-');
      return name;
    });

}  // namespace

}  // namespace vantor
