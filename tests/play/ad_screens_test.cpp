#include <gmock/gmock.h>

#include "data/levels/data_levels.h"
#include "engine/core/text.h"
#include "support/app/game_harness.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Far enough in for interstitials and the banner.
constexpr int64_t kLevelWithAds = 7;

class CurtainTest : public testing::Test {
 protected:
  CurtainTest() {
    game.Data().Levels()->SetLevel(kLevelWithAds);
    game.WaitForAds();
    // Drops the calls made while starting up, so that Count sees only what the test itself sets
    // off.
    game.Calls().Clear();
  }

  size_t Count(std::string_view call) const { return game.Calls().Of("mediation", call).size(); }

  GameHarness game;
};

TEST_F(CurtainTest, StaysDownForTheInterstitialAndAsksForTheBannerOnceItHasLifted) {
  game.Windows().OnRequestPage(Page::Loading, {false});
  // The level has not moved at the moment of the request. It goes from 7 to 8 behind the curtain,
  // and has done so by the time the ad is open.
  EXPECT_EQ(game.Data().Levels()->Current(), kLevelWithAds);
  game.Engine().RunSeconds(3);
  EXPECT_TRUE(IsAdOpen());
  EXPECT_EQ(game.CurrentPage(), Page::Loading);
  EXPECT_EQ(game.Data().Levels()->Current(), kLevelWithAds + 1);

  WatchAd(game.Engine());
  game.WaitUntil("the menu", [this] { return game.CurrentPage() == Page::Base; });
  // The menu is already the current page while the curtain is still lifting, and the banner must
  // wait for the lift to end.
  EXPECT_EQ(Count("ShowBanner"), 0);
  game.Engine().RunSeconds(1);
  EXPECT_FALSE(game.IsShown("WindowLoadingScene"));
  EXPECT_EQ(Count("ShowBanner"), 1);
}

TEST_F(CurtainTest, ADoubledRewardSparesTheInterstitialThatOneTime) {
  game.Windows().OnRequestPage(Page::Loading, {true});
  game.WaitForPage(Page::Base);
  EXPECT_EQ(Count("ShowInterstitial"), 0);

  // The same request without the flag brings the interstitial back. Both passes move the level on,
  // with an ad or without, so it ends at 7 + 2 = 9.
  game.Windows().OnRequestPage(Page::Loading);
  WatchAd(game.Engine());
  game.WaitForPage(Page::Base);
  EXPECT_EQ(Count("ShowInterstitial"), 1);
  EXPECT_EQ(game.Data().Levels()->Current(), kLevelWithAds + 2);
}

TEST(AdWarningTest, AnswersAndReportsOnceForEachShowing) {
  GameHarness game;
  std::vector<bool> answers;
  const PayCallback callback = [&](bool isWarned) { answers.push_back(isWarned); };
  // The page takes the callback for the answer and a reason, which comes back as show_reason in
  // both reports.
  game.Windows().OnRequestPage(Page::WarningADS, {Value::Box(callback), "upgrade"});
  game.WaitFor("WindowWarningInterstitialVantor");
  EXPECT_THAT(TextFaults(game.Find("WindowWarningInterstitialVantor")), IsEmpty());

  game.Tap("WindowWarningInterstitialVantor/Confirm");
  // The second tap must add neither another answer nor another "closed" report.
  game.Tap("WindowWarningInterstitialVantor/Confirm");

  EXPECT_THAT(answers, ElementsAre(true));
  std::vector<std::string> reports;
  for (const Dictionary& event : game.Calls().Events("pop_up")) {
    reports.push_back(event.At("show_reason").ToString() + " " + event.At("result").ToString());
  }
  EXPECT_THAT(reports, ElementsAre("upgrade open", "upgrade closed"));
}

// The menu, with a watch-ad button added.
class AdButtonTest : public testing::Test {
 protected:
  AdButtonTest() {
    // Written before Launch, so that the game starts with this list of windows, in which the Offer
    // layout takes the place of the menu for Page::Base.
    game.Engine().WriteContent("Configs/WindowsConfig", R"({"Windows": [
        {"Window": "@UI/Windows/WindowLoadingScreen", "Pages": ["LoadingScreen"]},
        {"Window": "@UI/Windows/WindowCongratulation", "Pages": ["CongratulationUniversal"]},
        {"Window": "@UI/Windows/WindowWarning", "Pages": ["Warning"]},
        {"Window": "@Offer", "Pages": ["Base"]}]})");
    game.Engine().WriteContent("Offer", R"({"include": "UI/Kit/Window",
        "components": {"PlainWindow": {"canvasGroup": ".", "uiButtonsAds": ["Watch"]}},
        "children": [{"name": "Watch", "include": "UI/Kit/ButtonAd",
                      "components": {"UIButtonADS": {"amountText": "Label"}}}]})");
    game.Launch();
    game.EnterMenu();
    game.WaitForAds();
  }

  double Money() const { return game.Data().MoneyData()->Value(); }

  GameHarness game{GameHarness::Start::Stopped};
};

TEST_F(AdButtonTest, AWatchedAdPaysWhatTheButtonSaysAndCongratulates) {
  const double before = Money();
  // Read before the tap, since the check below compares the promise made on the button with the
  // money that really arrived.
  const std::string offer = game.TextOf("Offer/Watch");
  game.Tap("Offer/Watch");
  WatchAd(game.Engine());
  game.WaitForPage(Page::CongratulationUniversal);

  EXPECT_EQ(offer, "+" + RealToText(Money() - before));
  // An assertion and not an expectation, because the next line reads element 0.
  ASSERT_EQ(game.Calls().Events("soft_currency").size(), 1);
  EXPECT_EQ(game.Calls().Events("soft_currency")[0].At("item_id"), "ads_reward");
  EXPECT_THAT(TextFaults(Scene::Root()), IsEmpty());
  game.Tap("WindowCongratulation/Confirm");
  EXPECT_EQ(game.CurrentPage(), Page::Base);
}

TEST_F(AdButtonTest, ASkippedOrMissingAdPaysNothing) {
  const double before = Money();
  game.Tap("Offer/Watch");
  // Set only after the ad has opened: that one can still be skipped, but no other can be loaded,
  // so the next tap finds none.
  SetStandIn("mediation.load", "fail");
  SkipAd(game.Engine());
  // Skipping is the player's own choice and brings no warning. The warning is for the second tap,
  // where there is no ad to show.
  EXPECT_FALSE(game.IsShown("WindowWarning"));

  game.Tap("Offer/Watch");
  EXPECT_TRUE(game.IsShown("WindowWarning"));
  EXPECT_EQ(game.Calls().Events("video_ads_available").back().At("result"), "not_available");
  EXPECT_EQ(Money(), before);
  EXPECT_EQ(game.CurrentPage(), Page::Base);
}

}  // namespace
}  // namespace vantor
