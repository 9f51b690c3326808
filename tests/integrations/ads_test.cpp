#include <gmock/gmock.h>

#include <regex>

#include "data/levels/data_levels.h"
#include "data/values/data_long.h"
#include "engine/content/content.h"
#include "engine/platform/platform.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "integrations/ads/logic/display_deadline.h"
#include "integrations/ads/surfaces/adinmo_banner.h"
#include "integrations/ads/surfaces/adinmo_banner_presenter.h"
#include "sdk/ads/in_game_ads.h"
#include "sdk/ads/mediation_sdk.h"
#include "support/canvas_probe.h"
#include "support/integrations/integrations_harness.h"

namespace vantor {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AdsBeforeConsent : public testing::Test {
 protected:
  // Each call adds one entry, so the list shows the order of the answers and also whether a
  // callback ran twice or not at all.
  PayCallback Outcome() {
    return [this](bool result) { outcomes.push_back(result); };
  }
  // Collects the "result" field of the events with this name, in the order they were sent.
  std::vector<std::string> Results(std::string_view event) const {
    std::vector<std::string> results;
    for (const auto& sent : game.Calls().Events(event))
      results.push_back(sent.At("result").ToString());
    return results;
  }
  size_t Count(std::string_view call) const { return game.Calls().Of("mediation", call).size(); }
  void SetLevel(int64_t index) { data.Data().Levels()->SetLevel(index); }

  // The order is needed: the data harness is built on the engine, the game on both, and ads refers
  // into the game.
  EngineHarness engine;
  DataHarness data{engine};
  IntegrationsHarness game{engine, data, IntegrationsHarness::Start::Built};
  AdsService& ads = game.Ads();
  std::vector<bool> outcomes;
};

class Ads : public AdsBeforeConsent {
 protected:
  Ads() {
    game.StartServices();
    game.WaitForAds();
  }
  // Runs while the members still exist, so each test of this fixture also fails if anything was
  // logged as an error.
  ~Ads() override { EXPECT_THAT(engine.Logged().Errors(), IsEmpty()); }

  void RequestInter() {
    ads.RequestInter("onlevelfail", [this] { ++afters; });
  }

  int afters = 0;
};

TEST_F(AdsBeforeConsent, NothingReachesAnyService) {
  // Level 10 is beyond the level gates of banners and interstitials, so consent is all that can
  // hold the ads back.
  SetLevel(10);
  EXPECT_FALSE(ads.AdAvailable("banner"));
  ads.RequestBanner("banner");
  ads.ShowAds("revive", Outcome());
  ads.RequestInter("garage", [&] { outcomes.push_back(true); });
  game.Sender().SendStart();
  game.Sender().LoadingScreenFinilized();
  data.GameLoop().GameStop(true);
  engine.RunSeconds(5);

  // The rewarded request is answered with false, while the interstitial's callback still runs,
  // because the game waits for it before going on.
  EXPECT_THAT(outcomes, ElementsAre(false, true));
  EXPECT_THAT(game.Calls().All(), IsEmpty());
}

TEST_F(AdsBeforeConsent, FailedLoadsAreRetriedSlowlyUntilTheyWork) {
  // Set before the services start, so that the very first loads fail already.
  SetStandIn("mediation.load", "fail");
  game.StartServices();
  engine.RunSeconds(10);

  // Four interstitial placements at 0, 3, 6 and 9 s, and the one rewarded loader from 3 s.
  EXPECT_EQ(Count("LoadInterstitial"), 16u);
  EXPECT_EQ(Count("LoadRewardedAd"), 3u);
  SetStandIn("mediation.load", "normal");
  game.WaitForAds();
}

TEST_F(AdsBeforeConsent, TheRewardedLoaderGivesUpAfterTenAttemptsUntilAnAdIsWanted) {
  // A silent load reports neither success nor failure, so the loader has to count its attempts
  // without an answer.
  SetStandIn("mediation.load", "silent");
  game.StartServices();
  engine.RunSeconds(45);
  EXPECT_EQ(Count("LoadRewardedAd"), 10u);

  SetStandIn("mediation.load", "normal");
  // This request comes too early and is answered with false, but it sets the loader going again,
  // and the ad then becomes available.
  ads.ShowAds("revive", Outcome());
  EXPECT_TRUE(engine.RunUntil([&] { return ads.AdAvailable("revive"); }));
  EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(AdsBeforeConsent, HeaderBiddingStartsOnlyWithAnAppId) {
  game.StartServices();
  EXPECT_THAT(game.Calls().Of("headerBidding", "Initialize"), IsEmpty());

  game.Relaunch();
  // Set after the relaunch and before the start, because the services look for the ID when they
  // start.
  Platform::Current().Settings().Set("headerBidding.iosAppId", "app");
  game.StartServices();
  EXPECT_THAT(game.Calls().Of("headerBidding", "Initialize"), SizeIs(1));
}

TEST_F(Ads, ARewardComesOnlyWhenTheFinishedCardIsClosed) {
  ads.ShowAds("revive", Outcome());
  // After eight seconds the card is still open and the callback has not run: time alone earns
  // nothing, closing the finished card does.
  engine.RunSeconds(8);
  ASSERT_TRUE(IsAdOpen());
  EXPECT_THAT(outcomes, IsEmpty());
  EXPECT_THAT(TextFaults(Scene::Root()), IsEmpty());
  WatchAd(engine);

  ads.ShowAds("lootbox", Outcome());
  SkipAd(engine);

  game.WaitForAds();
  ads.ShowAds("upgrade", Outcome());
  engine.RunFrames(3);
  // A tap on the picture changes the reported result to "clicked", but the reward is still paid
  // once the ad has been watched.
  TapNode(engine, "RewardedAd/Card/Picture");
  WatchAd(engine);

  EXPECT_THAT(outcomes, ElementsAre(true, false, true));
  EXPECT_THAT(Results("video_ads_watch"), ElementsAre("watched", "canceled", "clicked"));
  EXPECT_THAT(Results("video_ads_started"), SizeIs(3));
  EXPECT_FALSE(IsAdOpen());
}

TEST_F(Ads, AnAdThatCannotBeShownCallsBackOnceWithFalse) {
  // Four requests give four answers but only three events, as an unknown placement is answered
  // without one.
  ads.ShowAds("unknown", Outcome());
  SetStandIn("mediation.show", "fail");
  for (const char* placement : {"revive", "garage"}) {
    ads.ShowAds(placement, Outcome());
    engine.RunFrames();
  }
  // The failed show used the loaded ad up.
  ads.ShowAds("revive", Outcome());
  // The extra time would bring to light a late second answer to one of the earlier requests.
  engine.RunSeconds(10);

  EXPECT_THAT(outcomes, ElementsAre(false, false, false, false));
  EXPECT_THAT(Results("video_ads_available"), ElementsAre("success", "success", "not_available"));
}

TEST_F(Ads, AShowThatNeverEndedIsAnsweredByTheNext) {
  // The first show gets no answer from the SDK, so its callback stays pending. The load is started
  // by hand, since no end of a show was reported, and the next request answers the old callback
  // with false before its own.
  SetStandIn("mediation.show", "silent");
  ads.ShowAds("garage", Outcome());
  SetStandIn("mediation.show", "normal");
  game.All().Sdk().mediation.LoadInterstitial("sample-interstitial");
  game.WaitForAds();

  ads.ShowAds("garage", Outcome());
  SkipAd(engine);
  EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(Ads, AnAdThatNeverOpensFailsInTimeButAnOpenOneMayStay) {
  // One interstitial and one rewarded placement, since both have to keep the same deadline.
  for (const char* placement : {"garage", "revive"}) {
    SCOPED_TRACE(placement);
    outcomes.clear();
    SetStandIn("mediation.show", "silent");
    ads.ShowAds(placement, Outcome());
    // One second past the limit, the unopened ad has been given up and answered with false.
    engine.RunSeconds(DisplayDeadline::kSeconds + 1);
    EXPECT_THAT(outcomes, ElementsAre(false));

    SetStandIn("mediation.show", "normal");
    game.WaitForAds();
    ads.ShowAds(placement, Outcome());
    // The same time passes with the card open. The deadline must stop counting once the ad is
    // displayed, or a long ad would be answered with false before the player closes it.
    engine.RunSeconds(DisplayDeadline::kSeconds + 1);
    WatchAd(engine);
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    game.WaitForAds();
  }
}

TEST_F(Ads, ACallbackMayShowTheSamePlacementAgain) {
  // The service must have finished with the first show before it calls back; otherwise the nested
  // request would be refused or its callback lost. Only the inner one records an outcome, hence
  // the single true.
  ads.ShowAds("garage", [&](bool) { ads.ShowAds("garage", Outcome()); });
  WatchAd(engine);
  WatchAd(engine);
  EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(Ads, TheCardCoversTheGameButTheBannerDoesNot) {
  const auto button = SpawnCanvas(engine, R"({"name": "Play", "include": "UI/Kit/Button",
      "components": {"RectTransform": {"anchor": "Bottom"}}})")
                          ->Find("Play");
  // Level 2 is the first at which the banner may appear.
  SetLevel(2);
  ads.RequestBanner("banner");
  engine.RunFrames(2);
  ASSERT_TRUE(Scene::Find("BannerAd"));
  EXPECT_TRUE(IsReachable(*button));

  ads.ShowAds("revive", {});
  engine.RunFrames(3);
  EXPECT_FALSE(IsReachable(*button));
  EXPECT_TRUE(Input::Current().IsCaptured());
}

TEST_F(Ads, NoneIsAvailableOffline) {
  Platform::Current().SetReachable(false);
  for (const char* placement : {"revive", "garage", "banner"})
    EXPECT_FALSE(ads.AdAvailable(placement));
}

TEST_F(Ads, InterstitialsKeepOffTheFirstLevelsAndKeepTheirDistance) {
  // Below level 5 the callback runs at once, and not even an availability event is sent.
  SetLevel(4);
  RequestInter();
  EXPECT_EQ(afters, 1);
  EXPECT_THAT(Results("video_ads_available"), IsEmpty());

  SetLevel(5);
  // From level 5 on an ad opens and the callback waits until it is closed, so the count rises only
  // after SkipAd.
  RequestInter();
  EXPECT_EQ(afters, 1);
  SkipAd(engine);
  EXPECT_EQ(afters, 2);
  EXPECT_EQ(data.Data().LastAdsDate()->Value(), 15);

  // Too soon after the last ad the request is reported as not available, and the callback runs
  // immediately so that the game goes on.
  RequestInter();
  EXPECT_EQ(afters, 3);
  EXPECT_THAT(Results("video_ads_available"), ElementsAre("success", "not_available"));

  engine.RunFrames(100, 1);
  RequestInter();
  EXPECT_EQ(Count("ShowInterstitial"), 2u);
}

TEST_F(Ads, OnlyAWatchedRewardedAdPutsTheNextInterstitialOff) {
  SetLevel(5);
  std::vector<ValueList> pages;
  // Listens for the warning page in place of the game's pages. The parameters are kept, since the
  // first one is the callback through which the page answers.
  const auto watch = ads.PageRequested.Add([&](Page page, const ValueList& parameters) {
    EXPECT_EQ(page, Page::WarningADS);
    pages.push_back(parameters);
  });

  ads.ShowAds("revive", {});
  // Skipping earns no delay, so the warning for the next interstitial still comes up.
  SkipAd(engine);
  game.Warnings().ShowWarningAds("garage", Outcome(), "upgrade");
  ASSERT_THAT(pages, SizeIs(1));
  EXPECT_EQ(pages[0].at(1), "upgrade");
  // Answers as the page would; the true has to arrive at the caller of ShowWarningAds.
  pages[0][0].As<PayCallback>()(true);

  game.WaitForAds();
  ads.ShowAds("revive", {});
  WatchAd(engine);
  // After a watched ad no second page is requested, and the caller gets false right away.
  game.Warnings().ShowWarningAds("garage", Outcome(), "upgrade");
  EXPECT_THAT(pages, SizeIs(1));
  EXPECT_THAT(outcomes, ElementsAre(true, false));
}

TEST_F(Ads, TheBannerFollowsItsGateAndItsLock) {
  SetLevel(1);
  ads.RequestBanner("banner");
  EXPECT_FALSE(Scene::Find("BannerAd"));

  // The next refresh brings it up unasked.
  SetLevel(2);
  engine.RunSeconds(11);
  // The banner is already up, so this request must not show it a second time.
  ads.RequestBanner("banner");
  EXPECT_EQ(Count("ShowBanner"), 1u);

  // The lock keeps the present state in both directions: a visible banner ignores HideBanner, and
  // below, a hidden one stays away through the next refresh.
  ads.SetIsBannerLocked(true);
  ads.HideBanner("banner");
  EXPECT_TRUE(Scene::Find("BannerAd"));

  ads.SetIsBannerLocked(false);
  ads.HideBanner("banner");
  ads.SetIsBannerLocked(true);
  engine.RunSeconds(11);
  EXPECT_FALSE(Scene::Find("BannerAd"));
}

TEST_F(Ads, EveryShippedAdPriceHasAPlacement) {
  const std::regex placement(R"re("placementId": *"(\w+)")re");
  int count = 0;
  for (const char* folder : {"Configs", "Tables"}) {
    for (const std::string& path : Content::List(folder, ".json")) {
      // Held in a variable because the matches refer into this string and must not outlive it.
      const std::string text = Content::ReadFile(path, ".json").value();
      for (std::sregex_iterator match(text.begin(), text.end(), placement), end; match != end;
           ++match, ++count) {
        EXPECT_TRUE(ads.AdAvailable((*match)[1])) << path << ": " << (*match)[1];
      }
    }
  }
  // Without a lower bound the test would also pass if the folders or the pattern matched nothing.
  EXPECT_GT(count, 12);
}

TEST_F(Ads, SurfacesShowWhenSetUpOrWhenTheirAdIsReady) {
  const auto board = engine.Spawn(R"({"include": "Props/Billboard"})");
  const auto screen = engine.Spawn(R"({"include": "Props/Screen",
      "override": {"Surface": {"components": {"InGameAdTexture": {"hideUntilReady": true}}}}})");
  const auto surface = [](const Ref<Node>& node) {
    return node->Find("Surface")->GetComponent<Renderer>();
  };
  EXPECT_FALSE(surface(board)->IsEnabled());

  // Building the presenter sets the banner up, and that lasts beyond Dispose. The board becomes
  // visible right then; the screen, told to hide until ready, needs a few more frames until its ad
  // arrives.
  for (const auto& node : {board, screen})
    AdinmoBannerPresenter(node->GetComponent<IAdinmoBanner>()).Dispose();
  EXPECT_TRUE(surface(board)->IsEnabled());
  EXPECT_FALSE(surface(screen)->IsEnabled());
  engine.RunFrames(3);
  EXPECT_TRUE(surface(screen)->IsEnabled());

  // In debug mode the surface is tinted, which shows in the colour of its material.
  game.All().Sdk().inGameAds.SetBasicDebug(true);
  EXPECT_NE(surface(board)->SharedMaterial()->Color(), kWhite);
}

TEST_F(Ads, TheDebuggersOpenAndClose) {
  IMediationSdk& sdk = game.All().Sdk().mediation;
  // Until it is enabled, the creative debugger ignores the request to open.
  sdk.ShowCreativeDebugger();
  EXPECT_FALSE(Scene::Find("CreativeDebugger"));
  sdk.SetCreativeDebuggerEnabled(true);
  sdk.ShowCreativeDebugger();
  sdk.ShowMediationDebugger();
  engine.RunFrames();
  EXPECT_THAT(TextFaults(Scene::Root()), IsEmpty());

  // The one opened last is closed first. Each of them captures the input, so it is free again only
  // after both have gone.
  TapNode(engine, "MediationDebugger/Panel/Buttons/Accept");
  TapNode(engine, "CreativeDebugger/Panel/Buttons/Accept");
  engine.RunFrames();
  EXPECT_FALSE(Input::Current().IsCaptured());
}

}  // namespace

}  // namespace vantor
