/*
 * Checks how a language is chosen from the locale, how keys turn into texts, and how labels
 * receive them. Most tests write small text files, then start a service on a spawned table, after
 * which the static Translate answers from that service. Each key falls back by itself: first the
 * chosen language, then English, then the key as it was given.
 */
#include <gtest/gtest.h>

#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/platform/platform.h"
#include "foundations/files/json_helper.h"
#include "foundations/localization/localization_service.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

using ExtensionMethods::Translate;

class LocalizationTest : public testing::Test {
 protected:
  // The files are written before any table is spawned. German has a file, but Start does not offer
  // the language, and that is what the test with de_DE relies on.
  LocalizationTest() {
    harness.WriteContent(
        "Texts/EN",
        R"({"only": "English", "play": "Play", "tip.1": "1", "tip.2": "2", "hint.1": "Hint"})");
    harness.WriteContent("Texts/FR", R"({"play": "Jouer"})");
    harness.WriteContent("Texts/DE", R"({"play": "Spielen"})");
  }

  // Locale, offered languages and table come first, since the service is built on them. On a
  // second call make_unique builds the new service before the old one is destroyed, so the end of
  // the old one must not take the texts of the new one away.
  void Start(std::string_view locale) {
    Platform::Current().SetLocale(Locale::Parse(locale));
    const auto config = std::make_shared<LocalizationConfig>();
    config->AvailableLanguages = {Language::English, Language::French};
    const Ref<Node> table =
        harness.Spawn(R"({"components": {"Localization": {"folder": "Texts"}}})");
    service = std::make_unique<LocalizationService>(table->GetComponent<Localization>(), config);
  }

  EngineHarness harness;
  // Declared after the harness and so destroyed before it, while the engine is still there.
  std::unique_ptr<LocalizationService> service;
};

TEST(LanguageTest, FollowsTheLocale) {
  // The region decides only within a known language: pt_PT and pt_BR differ, but ca_ES gives
  // English and not Spanish. Spanish without a region counts as European.
  const std::map<std::string, std::string> codes = {
      {"C", "EN"},        {"xx_YY", "EN"},          {"ca_ES", "EN"},
      {"pt_PT", "PT-EU"}, {"pt_BR.UTF-8", "PT-BR"}, {"es_ES", "ES-EU"},
      {"es", "ES-EU"},    {"es_MX", "ES-LATAM"},    {"zh_CN", "ZN"},
      {"th_TH", "TH"}};
  for (const auto& [locale, code] : codes) {
    EXPECT_EQ(LanguageExtensions::FromLocale(Locale::Parse(locale)),
              LanguageExtensions::ToLanguage(code))
        << locale;
  }
  EXPECT_EQ(LanguageExtensions::ToLanguage(LanguageExtensions::ToSmall(Language::Polish)),
            Language::Polish);
  // A code that matches no language gives Afrikaans and no error. Case matters here: "EN" is
  // English, "en" is not.
  EXPECT_EQ(LanguageExtensions::ToLanguage("en"), Language::Afrikaans);
}

TEST_F(LocalizationTest, EachKeyFallsBackToEnglishByItself) {
  Start("fr_FR");
  EXPECT_EQ(Translate("only"), "English");
  EXPECT_EQ(Translate("play"), "Jouer");
  EXPECT_EQ(Translate("unknown"), "unknown");

  // With the service gone, Translate still works and hands back the key.
  service.reset();
  EXPECT_EQ(Translate("play"), "play");
}

TEST_F(LocalizationTest, ALanguageThatIsNotOfferedGivesEnglish) {
  Start("de_DE");
  EXPECT_EQ(Translate("play"), "Play");
}

TEST_F(LocalizationTest, OneVariantServesForTheWholeLaunch) {
  Start("C");
  // There is no plain "tip", only tip.1 and tip.2, whose texts are their own numbers. The text
  // therefore shows which variant was taken, and it must equal TranslateIndex after each restart
  // of the service. "hint" has a single variant, which serves whatever the index is.
  const std::string tip = Translate("tip");
  EXPECT_EQ(tip, std::to_string(ExtensionMethods::TranslateIndex()));
  for (int i = 0; i < 20; ++i) {
    Start("C");
    EXPECT_EQ(Translate("tip"), tip);
    EXPECT_EQ(Translate("hint"), "Hint");
  }
}

TEST_F(LocalizationTest, AFaultyFileIsNamedAndSparesTheOthers) {
  // One file holds a number where a text belongs, the other has a name that is no language code.
  // Each is logged once, and the French file is still loaded.
  harness.WriteContent("Texts/DE", R"({"play": 3})");
  harness.WriteContent("Texts/French", "{}");
  Start("fr_FR");
  EXPECT_EQ(Translate("play"), "Jouer");
  EXPECT_EQ(harness.Logged().Count("Texts/DE.json"), 1);
  EXPECT_EQ(harness.Logged().Count("Texts/French.json"), 1);
}

TEST_F(LocalizationTest, ImportsIntoTheTableAndExportsWithoutPlaceholders) {
  Start("C");
  service->Deserialize(
      *JsonHelper::FromJSON(R"({"only": {"FR": "Seul", "EN": "Only"}, "new": {"DE": "ToDo"}})"));

  const DictionaryPtr table = service->Serialize();
  EXPECT_EQ(table->At("only"), Value(Dictionary{{"EN", "Only"}, {"FR", "Seul"}}));
  EXPECT_EQ(table->At("new"), Value(Dictionary()));
  EXPECT_EQ(Translate("only"), "English");
}

// For what is said before the game can start, such as that another copy of it runs.
TEST_F(LocalizationTest, ATextIsReadWithoutTheTableAndFallsBackToEnglishThenToTheKey) {
  EXPECT_EQ(Localization::ReadText(Language::French, "play", "Texts"), "Jouer");
  EXPECT_EQ(Localization::ReadText(Language::French, "only", "Texts"), "English");
  // Thai has no file at all, which leads to the English text and is not logged as an error.
  EXPECT_EQ(Localization::ReadText(Language::Thai, "play", "Texts"), "Play");
  EXPECT_EQ(Localization::ReadText(Language::German, "unknown", "Texts"), "unknown");
  EXPECT_EQ(harness.Logged().Errors().size(), 0u);
}

TEST_F(LocalizationTest, LabelsWaitForTheServiceAndSurviveMissingOnes) {
  // Entries "a" and "b" account for the two "not found" lines. The second entry with "play" points
  // at a label that the third has already filled, which gives the one "already localized" line.
  const Ref<Node> panel = harness.Spawn(
      R"({"name": "Title", "components": {"Label": {}, "LocalizatorRichText": {"labels": [
    {"key": "a"}, {"key": "b"}, {"key": "play", "text": "."}, {"key": "play", "text": "."}]}}})");
  // Without a service the component keeps waiting over several frames and leaves the label empty.
  harness.RunFrames(3);
  EXPECT_EQ(panel->GetComponent<Label>()->Text(), "");

  Start("fr_FR");
  harness.RunFrames();
  EXPECT_EQ(panel->GetComponent<Label>()->Text(), "Jouer");
  EXPECT_EQ(harness.Logged().Count("was not found!"), 2);
  EXPECT_EQ(harness.Logged().Count("is already localized!!!"), 1);
}

}  // namespace
}  // namespace vantor
