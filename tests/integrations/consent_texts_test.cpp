/*
 * Checks the wording of the consent popup, from the locale that selects an entry to the characters
 * that reach a label. The tests that need content, a scene or the platform start an EngineHarness
 * first, because Content, Scene and Platform are reached through static calls. The Arabic and
 * Hindi conversions are called directly on strings with no engine, so their expected values are
 * exact character sequences in the order in which they are drawn.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/text/label.h"
#include "engine/canvas/text/line_breaker.h"
#include "engine/content/content.h"
#include "engine/platform/platform.h"
#include "integrations/consent/popup/gdpr_window_controller.h"
#include "integrations/consent/popup/user_consent_localization.h"
#include "integrations/consent/text/arabic_shaper.h"
#include "integrations/consent/text/unicode_to_kruti.h"
#include "integrations/consent/user_consent_manager.h"
#include "sdk/stand_ins/stand_ins.h"
#include "support/canvas_probe.h"

namespace vantor {

namespace {

using testing::IsEmpty;

TEST(ConsentTexts, TheDeviceLanguagePicksTheEntry) {
  // Austrian German has no entry of its own and takes "de". Portuguese needs its country: pt-PT
  // stands before pt-BR in the list, so taking the first entry that begins with "pt" would be
  // wrong for Brazil. Hebrew is listed under the older code "iw", and Finnish, which has no entry,
  // ends at en-US.
  const std::pair<Locale, const char*> cases[] = {{{"de", "AT"}, "de"},
                                                  {{"pt", "BR"}, "pt-BR"},
                                                  {{"pt", ""}, "pt-PT"},
                                                  {{"he", "IL"}, "iw-IL"},
                                                  {{"fi", "FI"}, "en-US"}};
  for (const auto& [locale, iso] : cases) {
    EngineHarness engine;
    Platform::Current().SetLocale(locale);
    engine.WriteContent("Texts",
                        R"({"localizations": [{"languageIso": "de"}, {"languageIso": "pt-PT"},
        {"languageIso": "pt-BR"}, {"languageIso": "en-US"}, {"languageIso": "iw-IL"}]})");
    const auto texts = Content::Load<UserConsentLocalization>("Texts");
    EXPECT_EQ(texts->GetLocalization().languageIso, iso);

    // A language without an entry must leave the choice where the locale put it.
    texts->SetLanguage("xx");
    EXPECT_EQ(texts->GetLocalization().languageIso, iso);
  }
}

TEST(ConsentTexts, EveryShippedLanguageFitsThePopup) {
  EngineHarness engine;
  StandIns standIns;
  UserConsentManager manager(standIns.Sdk().consent, nullptr);
  const auto entries = Content::ReadJson("UserConsentLocalization")
                           ->As<DictionaryPtr>()
                           ->At("localizations")
                           .As<ListPtr>();
  for (const Value& entry : *entries) {
    const std::string iso = entry.As<DictionaryPtr>()->At("languageIso").ToString();
    // As the game does for a player whose locale has this language.
    CanvasSystem::Current().LineBreaks().SetLanguage(iso);
    manager.Run(manager.ShowGdprEngineUI(true, iso));
    engine.RunFrames(6);
    EXPECT_THAT(TextFaults(Scene::Root()), IsEmpty()) << iso;
    EXPECT_THAT(Scene::Find("Description")->GetComponent<Label>()->Text(),
                testing::HasSubstr("Vantor Games"))
        << iso;
    // Each popup is closed before the next language opens, so that Find("Description") can't meet
    // the label of the language before.
    EXPECT_TRUE(manager.CloseGdprEngineUI());
    engine.RunFrames();
  }
}

TEST(ConsentTexts, HindiShowsTheCompanyInABlockThatSuitsItsLength) {
  const EngineHarness engine;
  // The two names lie on either side of the limit: 11 characters still go into ShortName, while
  // 12, the space included, go into LongName.
  for (const auto& [company, block] :
       {std::pair{"Elevenchars", "ShortName"}, {"Twelve chars", "LongName"}}) {
    const auto popup =
        Instantiate(Content::LoadTemplate<GDPRWindowController>("UI/Consent/TermsPopup"));
    popup->Initialize({}, {.isHindi = true, .companyName = company});
    EXPECT_EQ(Scene::Find(block)->GetComponent<Label>()->Text(), company);
    EXPECT_FALSE(Scene::Find("Description"));
    EXPECT_FALSE(Scene::Find("Header"));
    DestroyNow(&popup->GetNode());
  }
}

TEST(ConsentTexts, ArabicIsJoinedAndPutInVisualOrder) {
  // The expected strings read from left to right as drawn, so the last letter comes first. With
  // these flags the vowel mark U+064E is dropped and 12 turns into Arabic-Indic digits. Latin
  // words keep their own direction, brackets are mirrored so that they still enclose the letter,
  // and each line is reversed by itself.
  const std::pair<const char*, const char*> cases[] = {
      // Initial, medial and final forms.
      {"\u0628\u064A\u062A", "\uFE96\uFEF4\uFE91"},
      // Lam and alef become one, and nothing joins after them.
      {"\u0633\u0644\u0627\u0645", "\uFEE1\uFEFC\uFEB3"},
      {"\u0628\u064E\u0628", "\uFE90\uFE91"},
      {"\u0628 ab 12 (\u062F)\n\u062F", "(\uFEA9) ab \u0661\u0662 \uFE8F\n\uFEA9"}};
  for (const auto& [text, shaped] : cases) EXPECT_EQ(ArabicShaper::Fix(text, false, true), shaped);
  // The opposite flags keep the vowel mark and leave the 7 as it is.
  EXPECT_EQ(ArabicShaper::Fix("\u0628\u064E\u0628 7", true, false), "7 \uFE90\uFE91\u064E");
}

TEST(ConsentTexts, TheArabicDescriptionBreaksOnlyWhereItCan) {
  const UserConsentLanguage named{"ar", "\u0628 <companyname> \u062F"};
  // A name with a space in it gets a line to itself between the text before and after it. A single
  // word stays on the line of the text before it, and the break follows.
  EXPECT_EQ(named.Description("Vantor Games"), " \uFE8F\nVantor Games\n\uFEA9 \n");
  EXPECT_EQ(named.Description("Vantor"), "Vantor \uFE8F\n\uFEA9 \n");

  // Without the placeholder the name plays no part, even when it is empty.
  const UserConsentLanguage unnamed{"ar", "\u0628"};
  EXPECT_EQ(unnamed.Description("Vantor Games"), "\uFE8F\n");
  EXPECT_EQ(unnamed.Description(""), "\uFE8F\n");
}

TEST(ConsentTexts, DevanagariSignsMoveToWhereTheLegacyFontDrawsThem) {
  // The sign U+093F becomes an "f" before the whole consonant cluster, so it passes both letters
  // of स्थ and not just the nearest. A leading र् becomes a "Z" behind its syllable, vowel signs
  // included, and र्कि needs both moves at once. With no syllable to attach to, र् stays
  // unchanged.
  const std::pair<const char*, const char*> cases[] = {{"'a' \"b\" (c)?", "^a* Þbß ¼c½\\"},
                                                       {"\u0958\u093F", "f\u0915\u093C"},
                                                       {"स्थिति", "fस्थfत"},
                                                       {"शर्तों", "शतोंZ"},
                                                       {"र्कि", "fकZ"},
                                                       {"र्", "र्"},
                                                       {"\u093F", "f"}};
  for (const auto& [text, converted] : cases) EXPECT_EQ(UnicodeToKruti::Convert(text), converted);
}

}  // namespace

}  // namespace vantor
