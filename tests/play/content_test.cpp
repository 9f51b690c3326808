/*
 * Checks the game's shipped content: every layout loads, every car and level has its files, and
 * each language has all texts and fits on the screen. The first tests read the JSON files and data
 * tables, with English as the reference for the keys. The Languages tests run once for each
 * locale, launch the game in it and walk through its windows, looking at every label on the way.
 * Most steps depend on the one before, as a window is often reached by a tap in the last.
 */
#include "engine/content/content.h"

#include <regex>
#include <set>

#include "data/cars/data_units_vantor.h"
#include "data/levels/data_levels.h"
#include "data/loot/data_loot_box_universal.h"
#include "data/values/data_resource.h"
#include "engine/canvas/text/label.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "foundations/localization/translate.h"
#include "road/player/announcement_service.h"
#include "services/game_loop_service.h"
#include "services/warnings/warning_service.h"
#include "support/app/game_harness.h"
#include "ui/windows/window_presenter.h"

namespace vantor {
namespace {

using testing::IsEmpty;

// An empty result makes value() throw, so the test fails here and not later on an empty table.
DictionaryPtr ReadTable(const std::string& path) {
  return Content::ReadJson(path).value().As<DictionaryPtr>();
}

// Returns a set, so neither order nor repetition counts: "{1} of {0}" matches "{0}: {1}", as a
// translation may need another word order, but a text that lacks {1} doesn't.
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

// The keys that the labels of a layout ask for.
void CollectKeys(const Value& json, std::set<std::string>& keys) {
  // Walks lists and objects to any depth. A "key" counts only with a "text" beside it, which sets
  // labels apart from other objects that have a member of that name. Keys used twice are kept
  // once.
  if (const auto list = json.Try<ListPtr>()) {
    for (const Value& item : **list) CollectKeys(item, keys);
  } else if (const auto members = json.Try<DictionaryPtr>()) {
    if ((*members)->Contains("key") && (*members)->Contains("text"))
      keys.insert((*members)->At("key").ToString());
    for (const auto& member : **members) CollectKeys(member.second, keys);
  }
}

TEST(Content, EveryTemplateLoadsAndAsksOnlyForTextsThatExist) {
  EngineHarness engine;
  std::set<std::string> keys;
  for (const std::string& path : Content::List("", ".json")) {
    const Value json = *Content::ReadJson(path);
    // A file whose root is not an object gets an empty dictionary here, and so is skipped like any
    // table that has none of the three members of a layout.
    const auto root = json.Try<DictionaryPtr>().value_or(MakeDictionary());
    if (!root->Contains("components") && !root->Contains("children") && !root->Contains("include"))
      continue;
    EXPECT_NO_THROW(Content::LoadTemplate(path)) << path;
    CollectKeys(json, keys);
  }

  // Makes sure that the collecting works at all. With no keys found, the loop below would pass
  // without checking anything.
  ASSERT_THAT(keys, testing::Contains("settings.title"));
  // English alone is enough here, since the Languages tests hold every other table to the same
  // keys.
  const DictionaryPtr english = ReadTable("Localization/EN");
  for (const std::string& key : keys) EXPECT_TRUE(english->Contains(key)) << key;
}

TEST(Content, EveryCarAndLevelOfTheTablesIsThere) {
  GameHarness game;
  const DictionaryPtr english = ReadTable("Localization/EN");
  for (const auto& car : game.Data().Units()->Records()) {
    SCOPED_TRACE(car->ReferenceId());
    EXPECT_TRUE(car->Reference()->TemplateObject());
    EXPECT_TRUE(car->Reference()->GetSprite());
    EXPECT_TRUE(car->Reference()->GetSprite({"lock"}));
    EXPECT_TRUE(english->Contains(car->Reference()->Name()));
  }
  // Levels are only looked up as files, which is much less work than loading each one.
  for (const auto& level : game.Data().Levels()->Records()) {
    EXPECT_TRUE(Content::FindFile(level->Reference()->TemplatePath(), ".json"))
        << level->ReferenceId();
  }
}

// The code names the table under Localization, and the locale is what the device reports. The two
// are spelled differently, as with "PT-EU" and "pt_PT".
struct Tongue {
  const char* code;
  const char* locale;
};

// The whole game as a player with one of the offered locales sees it.
class Languages : public testing::TestWithParam<Tongue> {
 protected:
  Languages() {
    // The harness is created stopped, so the locale is in place before Launch, and the game comes
    // up in the language from its first screen.
    Platform::Current().SetLocale(Locale::Parse(GetParam().locale));
    _game.Launch();
  }

  static DictionaryPtr OwnTable() {
    return ReadTable(std::string("Localization/") + GetParam().code);
  }

  // Looks at every label on the screen, once the node has come up.
  void See(const std::string& path, float maxSeconds = 10) {
    _game.WaitFor(path, maxSeconds);
    EXPECT_THAT(TextFaults(Scene::Root()), IsEmpty()) << path;
    // A text that was never translated shows up as its bare key, which fits its box well enough to
    // pass the check above.
    for (const Ref<Label>& label : Scene::Root().GetComponentsInChildren<Label>()) {
      EXPECT_FALSE(std::regex_search(label->Text(), _looksLikeAKey))
          << label->GetNode().Path() << ": " << label->Text();
    }
  }

  void SeePage(Page page, const std::string& path, const ValueList& parameters = {}) {
    _game.Windows().OnRequestPage(page, parameters);
    See(path);
  }

  // Matches lower-case letters, a dot or underscore, and at least three more such letters:
  // "settings.title" is caught, while "e.g." and "12.5" are not.
  const std::regex _looksLikeAKey{R"(\b[a-z]+[._][a-z_]{3,})"};
  GameHarness _game{GameHarness::Start::Stopped};
};

TEST_P(Languages, HaveEveryTextWithItsPlaceholdersAndGlyphs) {
  const DictionaryPtr english = ReadTable("Localization/EN");
  const DictionaryPtr own = OwnTable();
  const Ref<Label> label =
      SpawnCanvas(_game.Engine(), R"({"include": "UI/Kit/Text"})")->GetComponentInChildren<Label>();
  // Narrower than any box that the texts wrap in on screen.
  const Ref<Label> narrow = SpawnCanvas(_game.Engine(), R"({"include": "UI/Kit/TextBody",
      "components": {"RectTransform": {"size": [360, 2000]}}})")
                                ->GetComponentInChildren<Label>();

  // The same count, together with every English key being present, means that the table has no
  // keys of its own beyond the English ones.
  EXPECT_EQ(own->Count(), english->Count());
  for (const auto& [key, original] : *english) {
    ASSERT_TRUE(own->Contains(key)) << key;
    const std::string text = own->At(key).ToString();
    // Goes through the running game, and so also proves that the locale selected this table and no
    // other.
    EXPECT_EQ(ExtensionMethods::Translate(key), text);
    EXPECT_EQ(Placeholders(text), Placeholders(original.ToString())) << key;
    label->SetText(text);
    EXPECT_FALSE(label->LacksGlyph()) << key;
    narrow->SetText(text);
    // Wrapping may break between words but not within one, which a long word in a narrow box would
    // force.
    EXPECT_THAT(BreaksInsideWords(*narrow), IsEmpty()) << key << ": " << text;
  }
}

TEST_P(Languages, FitTheMenusAndARun) {
  See("TermsPopup");
  // The button must read "Accept" in English and in no other language, so a popup left
  // untranslated fails too.
  EXPECT_EQ(_game.TextOf("TermsPopup/Accept") == "Accept", GetParam().code == std::string("EN"));
  _game.EnterMenu();
  See("WindowMainMenuVantor");
  SeePage(Page::ExitMenu, "WindowExitGameVantor");
  SeePage(Page::Settings, "WindowSettingsVantor");
  // Switched on by hand, so that its label is looked at whatever the settings would show.
  _game.Find("WindowSettingsVantor").FindDescendant("Consent")->SetActive(true);
  See("WindowSettingsVantor/Consent");
  SeePage(Page::RateUs, "WindowRateUs");
  SeePage(Page::CongratulationUniversal, "WindowCongratulation");
  SeePage(Page::WarningADS, "WindowWarningInterstitialVantor");

  _game.Windows().OnToBattle();
  for (int i = 0; i < 3; ++i) {
    const std::string caption = ExtensionMethods::Translate(Format("label_near_miss_{0}", i));
    // Raises the announcement directly, for each of label_near_miss_0 to label_near_miss_2, since
    // driving close enough for all three would be slow and uncertain.
    WindowPresenter::AnnouncementService->OnShowRequested.Raise(caption, {});
    See("PanelMainVantor/Caption");
  }
  SeePage(Page::Fail, "WindowFailVantor/Restart", {0.8f});
  SeePage(Page::Result, "WindowResultVantor");
  _game.Tap("WindowResultVantor/Collect");
  See("WindowLoadingScene");
}

TEST_P(Languages, FitTheGarageAndTheRoulette) {
  _game.EnterMenu();
  _game.WaitForAds();
  SeePage(Page::Shop, "WindowGarageVantor");

  WarningService& warnings = _game.App().Warnings();
  warnings.ShowRewardedVideoNotAvailableWarning();
  See("WindowWarning");
  warnings.ShowMaxGradeReachedWarning();
  See("WindowWarning");
  warnings.ShowLowMoneyWarning(12000, "resources.money.name");
  See("WindowWarning");
  warnings.ShowLowCardsWarning(1);
  See("WindowWarning");
  warnings.ShowSaveFailedWarning();
  See("WindowWarning");
  // The taps that follow are meant for the garage, so the last warning has to be gone first.
  _game.WaitUntil("the warnings' end", [this] { return !_game.IsShown("WindowWarning"); });

  // Enough money and cards for the upgrade. Without them the tap could end in one of the warnings
  // instead.
  _game.Data().MoneyData()->Set(100000.0);
  _game.Data().CurrentUnit()->AddCards(20);
  _game.Tap("WindowGarageVantor/Buttons/Upgrade");
  See("UpgradeForMoney");
  See("WindowUpgradeUnitVantor/Ok");

  _game.Windows().ShowLootBoxPage(_game.Data().LootBox(), PriceBase::Money, true);
  See("WindowLootBoxProcessingVantor/Open");
  _game.Tap("WindowLootBoxProcessingVantor/Open");
  See("WindowLootBoxProcessingVantor/Stop");
  // The reels take their time to stop, so this wait may last 20 seconds instead of 10.
  See("ResultPanel/Ok", 20);

  const auto cars = _game.Data().Units()->Records();
  for (const auto& car : cars) car->SetMaxGrade();
  // Requested again after the grades have changed, so that the garage opens with every car at its
  // highest.
  SeePage(Page::Shop, "WindowGarageVantor");
  for (const auto& car : cars) {
    // The tab for the car's rarity comes first, as the car's item is tapped on it.
    _game.Tap("Tab" + std::to_string(car->Rare()));
    _game.Tap("[ItemUnit] " + car->ReferenceId());
    See("MaxGrade");
    EXPECT_EQ(_game.TextOf("WindowGarageVantor/CarName"),
              OwnTable()->At(car->Reference()->Name()).ToString());
  }
}

// The locale names each test, since GoogleTest doesn't accept the hyphen in codes such as "PT-BR".
// Some locales, such as de_AT and es_MX, also check that a country without a table of its own
// finds the right one.
INSTANTIATE_TEST_SUITE_P(All, Languages,
                         testing::Values(Tongue{"EN", "en_GB"}, Tongue{"FR", "fr_FR"},
                                         Tongue{"DE", "de_AT"}, Tongue{"IT", "it_IT"},
                                         Tongue{"JA", "ja_JP"}, Tongue{"KO", "ko_KR"},
                                         Tongue{"PT-EU", "pt_PT"}, Tongue{"PT-BR", "pt_BR"},
                                         Tongue{"RU", "ru_RU"}, Tongue{"ES-EU", "es_ES"},
                                         Tongue{"ES-LATAM", "es_MX"}, Tongue{"TH", "th_TH"},
                                         Tongue{"TR", "tr_TR"}, Tongue{"ZN", "zh_CN"}),
                         [](const auto& info) { return std::string(info.param.locale); });

}  // namespace
}  // namespace vantor
