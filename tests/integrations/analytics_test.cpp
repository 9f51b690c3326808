#include <gmock/gmock.h>

#include "data/levels/data_levels.h"
#include "data/loot/data_loot_box_universal.h"
#include "data/values/data_string.h"
#include "engine/content/json.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "integrations/identity/user_identifier_helper.h"
#include "sdk/stand_ins/stand_ins.h"
#include "support/integrations/integrations_harness.h"

namespace vantor {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class Analytics : public testing::Test {
 protected:
  void Start() {
    game.StartServices();
    engine.RunFrames(6);
  }
  void RelaunchAndStart() {
    game.Relaunch();
    Start();
  }
  // Parameters lie at the top level of the dictionaries returned here, whereas calls from
  // Calls().Of keep them one level down and need Parameter().
  std::vector<Dictionary> Events(std::string_view name) const { return game.Calls().Events(name); }
  std::vector<std::string> Names(std::string_view sdk, std::string_view call) const {
    std::vector<std::string> names;
    for (const auto& sent : game.Calls().Of(sdk, call)) names.push_back(sent.At("name").ToString());
    return names;
  }
  static Value Parameter(const Dictionary& call, std::string_view key) {
    return call.At("parameters").As<DictionaryPtr>()->At(key);
  }

  // Built from top to bottom, as data needs engine and game needs both, and destroyed in the
  // reverse order.
  EngineHarness engine;
  DataHarness data{engine};
  IntegrationsHarness game{engine, data, IntegrationsHarness::Start::Built};
};

TEST_F(Analytics, EventsCarryTheirNamesAndValues) {
  Start();
  AnalyticsSender& sender = game.Sender();
  const auto car = data.Data().CurrentUnit();
  data.Data().CurrentLevel();
  // The parameters column lists only the keys to compare, so an event may carry more. A row with
  // flushes set expects one further call besides the event, two in the whole record instead of
  // one.
  const struct {
    std::function<void()> send;
    const char* name;
    const char* parameters;
    bool flushes = false;
  } cases[] = {
      {[&] { sender.ReviveClick(); }, "pop_up",
       R"({"pop_up_id": "revive", "show_reason": "player_death", "result": "accept", "connection": true})",
       true},
      {[&] { sender.PopUpResult("lootbox", false); }, "pop_up",
       R"({"pop_up_id": "warning_interstitial", "show_reason": "lootbox", "result": "closed"})",
       true},
      {[&] { sender.SendStart(); }, "level_start", R"({"level_number": 1, "payer": false})", true},
      {[&] { sender.SendResultWindow(40, true); }, "result_window",
       R"({"level_number": 1, "repeats": 0, "soft_reward": 40.0, "result": "claim_x2"})"},
      {[&] { sender.OnGDPR(); }, "settings", R"({"action_name": "gdrp"})"},
      {[&] { sender.VehicleReceived(*car, PriceBase::ADS, 1, "select"); }, "buy_vehicle",
       R"({"rarity": "0", "unlock_count": 1.0, "unlock_type": "ads", "value": 1.0})"},
      {[&] { sender.VehicleReceived(*car, PriceBase::Money, 9, "close"); }, "buy_vehicle",
       R"({"unlock_type": "soft"})"},
      {[&] { sender.OnGarageTap("opened", "tap"); }, "garage", R"({"value": 0, "cards": 0})"},
      {[&] { data.Data().LootBox()->Reward(nullptr, 1, true); }, "lootbox_action",
       R"({"action": "got", "amount": 1.0})"},
      {[&] { sender.OnAdsNotAwailable("Revive", RequestADSType::Rewarded); }, "video_ads_available",
       R"({"ad_type": "rewarded", "placement": "revive", "connection": 1})"},
  };

  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.parameters);
    game.Calls().Clear();
    expected.send();
    const auto events = Events(expected.name);
    // A fatal check, so that events[0] below is not read from an empty list.
    ASSERT_THAT(events, SizeIs(1));
    const auto parameters = ParseJson(expected.parameters).As<DictionaryPtr>();
    for (const auto& [key, value] : *parameters) EXPECT_EQ(events[0].At(key), value) << key;
    EXPECT_EQ(game.Calls().All().size(), expected.flushes ? 2u : 1u);
  }
}

TEST_F(Analytics, EachBackEndGetsTheTypesItTakes) {
  // The list of back ends is written while the game is down, between Quit and Launch, so that the
  // next launch works from it.
  game.Quit();
  data.Relaunch();
  engine.WriteContent("Configs/AnalyticsConfig", R"({"EventsAnalitycs":
      ["AnalyticsFirebase", "AnalyticsAmplitude", "AnalyticsAppsFlyer", "AnalyticsFacebook"]})");
  game.Launch();
  Start();
  game.Calls().Clear();
  game.Sender().SendRateUsResult("settings", 3);

  // The same event arrives with different types: level_count is the integer 0 for messaging but
  // the text "0" for attribution, and rate_result is the text "3" for messaging but the number 3
  // for socialEvents.
  const Dictionary typed = game.Calls().Of("messaging", "LogEvent").at(0);
  EXPECT_EQ(Parameter(typed, "rate_result"), "3");
  EXPECT_EQ(Parameter(typed, "connection"), "True");
  EXPECT_EQ(Parameter(typed, "level_count"), int64_t{0});
  EXPECT_TRUE(Parameter(typed, "soft_balance").Is<double>());
  EXPECT_EQ(Parameter(game.Calls().Of("attribution", "SendEvent").at(0), "level_count"), "0");
  EXPECT_EQ(Parameter(game.Calls().Of("socialEvents", "LogAppEvent").at(0), "rate_result"), 3);

  // A back end that fails costs one logged error and does not keep the event from the others:
  // socialEvents has the rating event from above and now this one, which makes two.
  SetStandIn("attribution.send", "fail");
  game.Sender().OnGDPR();
  EXPECT_THAT(engine.Logged().Errors(), ElementsAre("CAN'T SEND APPSLYER EVENT"));
  EXPECT_THAT(game.Calls().Of("socialEvents", "LogAppEvent"), SizeIs(2));
}

TEST_F(Analytics, ARunThatWasCutShortIsReportedOnceAnalyticsHasStarted) {
  Start();
  // SetLevel takes an index from zero, so index 2 is reported below as level_number 3.
  data.Data().Levels()->SetLevel(2);
  const double money = data.Money().AmountValue();
  game.Sender().SendStart();
  // The balance changes after the start of the run, yet the report must carry the amount from
  // before, which shows that it was recorded at the start.
  data.Money().SetAmountValue(money + 500);
  engine.RunFrames(2);

  game.Relaunch();
  // Looked at before Start, because starting the services is what reports the record and uses it
  // up.
  EXPECT_NE(data.Data().AnalyticData()->Value(), "");
  Start();
  const auto finishes = Events("level_finish");
  ASSERT_THAT(finishes, SizeIs(1));
  EXPECT_EQ(finishes[0].At("result"), "close");
  EXPECT_EQ(finishes[0].At("level_number"), int64_t{3});
  EXPECT_EQ(finishes[0].At("soft_balance"), money);
  EXPECT_TRUE(finishes[0].Contains("police"));

  RelaunchAndStart();
  game.Sender().SendStart();
  game.Sender().SendFinish(ResultType::Victory);
  // The single event is the victory just sent. A second report of the earlier run would make two.
  ASSERT_THAT(Events("level_finish"), SizeIs(1));
  RelaunchAndStart();
  EXPECT_THAT(Events("level_finish"), IsEmpty());
}

TEST_F(Analytics, ADamagedRunRecordIsLoggedOnceAndCleared) {
  // The JSON breaks off after its first key and cannot be parsed. Of the two launches that follow
  // only one may log an error, so the first must have removed the text.
  data.Data().AnalyticData()->Set("{\"level_number\": ");
  Start();
  RelaunchAndStart();
  EXPECT_THAT(engine.Logged().Errors(), ElementsAre(HasSubstr("unfinished level")));
  EXPECT_THAT(Events("level_finish"), IsEmpty());
}

TEST_F(Analytics, OnlyTheFirstLaunchDescribesTheDevice) {
  Start();
  EXPECT_THAT(Events("tech_data"), SizeIs(1));
  EXPECT_EQ(Events("technical").at(0).At("first_launch"), true);
  EXPECT_TRUE(Events("technical").at(0).Contains("playtime"));

  RelaunchAndStart();
  EXPECT_THAT(Events("tech_data"), IsEmpty());
  EXPECT_EQ(Events("technical").at(0).At("first_launch"), false);
  EXPECT_EQ(data.Data().Launches(), 2);
}

TEST_F(Analytics, AttributionHearsOfVictoriesOnListedLevels) {
  Start();
  game.Calls().Clear();
  // The indices stand for levels 3, 4 and 87. Each level is lost and then won; the losses send
  // nothing, and neither does the win on level 4, which is not listed.
  for (const int64_t index : {2, 3, 86}) {
    data.Data().Levels()->SetLevel(index);
    data.GameLoop().GameStop(false);
    data.GameLoop().GameStop(true);
  }
  EXPECT_THAT(Names("attribution", "SendEvent"), ElementsAre("completed_3", "completed_87"));
}

TEST_F(Analytics, RevenueIsRaisedToACentForTheSocialNetworkAlone) {
  Start();
  game.WaitForAds();
  game.Ads().ShowAds("garage", {});
  SkipAd(engine);

  // The impression earned 0.004, which is raised to 0.01 here, while messaging and attribution
  // below still get 0.004.
  const Dictionary social = game.Calls().Of("socialEvents", "LogAppEvent").at(0);
  EXPECT_EQ(social.At("valueToSum"), 0.01f);
  EXPECT_EQ(Parameter(social, "value"), 0.01);
  EXPECT_THAT(Names("messaging", "LogEvent"), ElementsAre("ad_impression", "purchase"));
  EXPECT_EQ(Parameter(game.Calls().Of("messaging", "LogEvent").at(1), "value"), 0.004);
  EXPECT_EQ(game.Calls().Of("attribution", "LogAdRevenue").at(0).At("revenue"), 0.004);

  SetStandIn("mediation.revenue", -1);
  game.Ads().ShowAds("garage", {});
  SkipAd(engine);
  // The record was not cleared, so the two events are those of the first ad, and the negative
  // revenue has added none.
  EXPECT_THAT(Names("messaging", "LogEvent"), SizeIs(2));
}

TEST_F(Analytics, ReportsOfMissingAdsAreThinnedOut) {
  Start();
  using enum RequestADSType;
  const struct {
    int secondsLater;
    RequestADSType type;
    const char* placement;
    bool isReported;
  } cases[] = {{0, Interstitial, "garage", true}, {5, Interstitial, "garage", false},
               {0, Rewarded, "revive", true},     {20, Rewarded, "revive", false},
               {0, Interstitial, "other", false}, {11, Interstitial, "other", true},
               {0, Rewarded, "revive", true},     {0, Rewarded, "lootbox", true},
               {40, Banner, "banner", false}};

  // The delays add up. Interstitials share one interval across placements, counted from the last
  // report and not from the last request: after the report at 0 seconds, "other" is refused at 25
  // and passes at 36. Rewarded ads are timed by placement: "revive" is reported at 5, refused at
  // 25 and reported at 36, when "lootbox" passes too. Banners are not reported even without an
  // earlier one.
  for (const auto& step : cases) {
    engine.RunFrames(step.secondsLater * 4, 0.25f);
    game.Calls().Clear();
    game.Sender().OnAdsNotAwailable(step.placement, step.type);
    EXPECT_EQ(!Events("video_ads_available").empty(), step.isReported) << &step - cases;
  }
}

TEST_F(Analytics, PushNeedsThePermissionAndReportsOnlyANewToken) {
  SetStandIn("permissions.notifications", "fail");
  Start();
  game.StandIns().Messaging().InjectMessage("unheard");
  engine.RunFrames(2);
  EXPECT_THAT(Names("attribution", "SendEvent"), IsEmpty());

  // The refusal does not outlast the relaunch, so this launch receives its token. The launch after
  // it gets the same token and must not report it again.
  RelaunchAndStart();
  EXPECT_THAT(Names("attribution", "SendEvent"), ElementsAre("push_token_received"));

  RelaunchAndStart();
  game.StandIns().Messaging().InjectMessage("hello");
  engine.RunFrames(2);
  EXPECT_THAT(Names("attribution", "SendEvent"), ElementsAre("push"));
  EXPECT_EQ(Parameter(game.Calls().Of("messaging", "LogEvent").at(0), "push_id"), "hello");
}

TEST_F(Analytics, TheRecordHoldsThisLaunchAndNoSecret) {
  Start();
  game.Relaunch();
  // Set before Start, so that the services start with these values. The changed messaging token
  // also counts as new, which is why push_token_received is expected in a second launch.
  for (const char* key :
       {"mediation.sdkKey", "attribution.devKey", "attribution.appId", "productAnalytics.apiKey",
        "headerBidding.iosAppId", "standIns.messaging.token"}) {
    Platform::Current().Settings().Set(key, "secret");
  }
  Platform::Current().SetDevelopmentBuild(true);
  Start();

  const std::string record = ReadTestFile(engine.DataFolder() / "sdk-calls.jsonl");
  const std::string userId = game.All().UserIdentifier().UserId();
  EXPECT_EQ(Split(Trim(record), '\n').size(), game.Calls().All().size());
  // Shows that the record has real content; the two checks after it would pass on an empty file as
  // well.
  EXPECT_THAT(record, HasSubstr("push_token_received"));
  EXPECT_THAT(record, Not(HasSubstr("secret")));
  EXPECT_THAT(record, Not(HasSubstr(userId)));
  EXPECT_GT(engine.Logged().Count("Successfully initialized with userId: "), 0);
  EXPECT_EQ(engine.Logged().Count(userId), 0);
}

TEST_F(Analytics, ProductAnalyticsFetchesAMissingIdentifierItself) {
  // Start is not called, so no identifier has been supplied and product analytics has to fetch it.
  game.Analytics().Initialize();
  engine.RunFrames(5);
  EXPECT_EQ(engine.Logged().Count("Activated without user profile id"), 1);
  EXPECT_THAT(game.Calls().Of("productAnalytics", "SetUserProfileId"), SizeIs(1));
}

}  // namespace

}  // namespace vantor
