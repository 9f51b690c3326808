#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/platform/platform.h"
#include "integrations/consent/firebase_consent_manager.h"
#include "integrations/consent/region_code.h"
#include "integrations/consent/user_consent_context.h"
#include "integrations/consent/user_consent_manager.h"
#include "integrations/consent/user_consent_settings.h"
#include "sdk/stand_ins/stand_ins.h"
#include "support/canvas_probe.h"
#include "support/integrations/integrations_harness.h"
#include "support/loopback_server.h"

namespace vantor {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr float kDay = 86400;

class Consent : public testing::Test {
 protected:
  // The replies carry stray spaces, a line break and capitals on purpose: the stored values are
  // expected as "de" and "de,fr,ca". The server has to be ready first, because Launch asks for its
  // address.
  Consent() {
    server->Serve("/cmpregions", {" de,fr,ca\n"});
    SetCountry(" DE ");
    Launch();
  }

  void SetCountry(const std::string& code) {
    server->Serve("/mycountry", {R"({"country_code": ")" + code + "\"}"});
  }

  // Both addresses are set before the manager is built. Development mode is switched off here, so
  // a test that wants it must set it after launching.
  void Launch() {
    Platform::Current().SetDevelopmentBuild(false);
    Platform::Current().Settings().Set("consent.geoIpAddress", server->Address());
    Platform::Current().Settings().Set("consent.countryListAddress", server->Address());
    calls.emplace(standIns.emplace());
    manager.emplace(standIns->Sdk().consent, &standIns->Sdk().messaging);
    finishes = 0;
  }

  void Relaunch(float daysLater = 0) {
    manager.reset();
    calls.reset();
    standIns.reset();
    engine.RunFrames(1, daysLater * kDay);
    engine.Relaunch();
    engine.Logged().Clear();
    Launch();
  }

  void StartFlow(bool isGpp = false) {
    // Counting the calls, instead of setting a flag, tells a flow that finishes twice from one
    // that finishes once.
    manager->StartFlow([this] { ++finishes; }, isGpp);
  }

  // The server answers in real time, so the game's clock must not outrun that.
  void RunFlow(bool isGpp = false) {
    StartFlow(isGpp);
    // This line is logged after failed lookups too, so the wait also ends when the server is
    // absent or its reply is bad.
    const auto hasRegion = [this] { return engine.Logged().Count("Region is: ") > 0; };
    // If this check fails it leaves only this helper, without accepting the terms, and the calling
    // test carries on.
    ASSERT_TRUE(WaitInRealTime(hasRegion, 10, [this] { engine.RunFrames(1, 0.001f); }));
    AcceptTermsIfAsked();
  }

  void AcceptTermsIfAsked() {
    engine.RunFrames(6);
    if (Scene::Find("TermsPopup")) Tap("TermsPopup/Panel/Accept");
  }

  void Tap(std::string_view path) {
    // Looks at the texts of the whole scene before the tap, so each screen a test taps its way
    // through is checked along the way.
    EXPECT_THAT(TextFaults(Scene::Root()), IsEmpty());
    TapNode(engine, path);
    engine.RunFrames(6);
  }

  // Each sending as four digits.
  std::vector<std::string> Signals() const {
    // The digits follow the order of the dictionary, with 1 for "Granted" and 0 for anything else,
    // so "1110" means that only the last signal was denied.
    std::vector<std::string> sent;
    for (const Dictionary& signals : calls->Of("messaging", "SetConsent")) {
      std::string& digits = sent.emplace_back();
      for (const auto& signal : signals) digits += signal.second == "Granted" ? '1' : '0';
    }
    return sent;
  }

  static Preferences& Stored() { return Platform::Current().Preferences(); }

  EngineHarness engine;
  // Optional so that a test can take the server away. Launch reads its address, so no relaunch may
  // follow that.
  std::optional<LoopbackServer> server{std::in_place};
  std::optional<StandIns> standIns;
  std::optional<SdkCalls> calls;
  std::optional<UserConsentManager> manager;
  int finishes = 0;
};

TEST_F(Consent, InsideTheRegionTheFormFollowsThePopupAndReturnsAfterThirtyDays) {
  RunFlow();
  EXPECT_TRUE(manager->GdprConsent());
  // A form that waits for its answer is not cut off: after 30 seconds the flow is still
  // unfinished.
  engine.RunSeconds(30);
  EXPECT_EQ(finishes, 0);
  Tap("ConsentForm/Panel/Buttons/Reject");
  EXPECT_EQ(finishes, 1);
  EXPECT_THAT(Signals(), ElementsAre("0000"));
  EXPECT_EQ(Stored().GetString("CMP_region_code"), "de");
  EXPECT_EQ(Stored().GetString("CMP_CountryCodes"), "de,fr,ca");
  EXPECT_THAT(Stored().GetString("conscmp"), testing::StartsWith("01/15/2026 12:00:3"));
  EXPECT_TRUE(manager->NeedShowCmpButton());
  EXPECT_THAT(engine.Logged().Errors(), IsEmpty());

  // Just short of thirty days neither the popup nor the form returns. The flow ends by itself and
  // sends the stored refusal again.
  Relaunch(29.9f);
  RunFlow();
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(manager->Context().IsGdprShownThisTime);
  EXPECT_THAT(Signals(), ElementsAre("0000"));

  // Together with the 29.9 days before, this makes 30.1 since the answer, so the form is due
  // again.
  Relaunch(0.2f);
  RunFlow();
  EXPECT_FALSE(manager->NeedShowCmpButton());
  Tap("ConsentForm/Panel/Buttons/Accept");
  EXPECT_THAT(Signals(), ElementsAre("1111"));
}

TEST_F(Consent, OutsideTheRegionThePopupIsAllAndTheLookupsAreMadeOnceADay) {
  SetCountry("us");
  RunFlow();
  EXPECT_EQ(finishes, 1);
  EXPECT_THAT(Signals(), ElementsAre("1111"));
  EXPECT_THAT(calls->Of("consent", "UpdateConsentInformation"), IsEmpty());
  EXPECT_FALSE(manager->NeedShowCmpButton());

  Relaunch();
  RunFlow();
  // Still the two requests of the first launch, one for the country and one for the list.
  // Development mode below ignores the daily limit and adds two more.
  EXPECT_EQ(server->RequestCount(), 2);

  Relaunch();
  Platform::Current().SetDevelopmentBuild(true);
  RunFlow();
  EXPECT_EQ(server->RequestCount(), 4);
}

TEST_F(Consent, BadRepliesLeaveTheCachedRegionAndList) {
  const LoopbackServer::Reply replies[] = {{"de", 500},
                                           {""},
                                           {"<html>\n<p>,de,</p>"},
                                           {"Service unavailable, sorry"},
                                           {"[1]"},
                                           {R"({"country_code": 5})"}};
  Stored().SetString("CMP_region_code", "ca");
  Stored().SetString("CMP_CountryCodes", "ca");
  // The day added before each reply makes the lookups due again. With "ca" cached both as region
  // and as list, the form must still appear. The first reply has a usable body and is refused for
  // its status alone.
  for (const auto& reply : replies) {
    SCOPED_TRACE(reply.body);
    Relaunch(1);
    server->Serve("/mycountry", reply);
    server->Serve("/cmpregions", reply);
    RunFlow();
    EXPECT_TRUE(Scene::Find("ConsentForm"));
    EXPECT_EQ(Stored().GetString("CMP_CountryCodes"), "ca");
    EXPECT_EQ(engine.Logged().Count("\n"), 0);
    EXPECT_THAT(engine.Logged().Errors(), IsEmpty());
  }
}

TEST_F(Consent, AHostileCountryCodeNeitherDrivesTheTerminalNorFloodsTheLog) {
  // The first code reaches the manager as real control characters once the JSON is decoded, and
  // the second is 100,000 letters long. The size check at the end tells them apart, as only the
  // first is expected in its escaped form.
  for (const std::string& code :
       {std::string(R"(\u001b]0;owned\u0007\u009b2J)"), std::string(100'000, 'x')}) {
    Relaunch(1);
    SetCountry(code);
    RunFlow();
    for (const LogLevel level : {LogLevel::Plain, LogLevel::Warning, LogLevel::Error}) {
      for (const std::string& line : engine.Logged().Lines(level)) {
        EXPECT_EQ(line.find_first_of("\x1b\x07"), line.npos) << line;
        // The two bytes are U+009B in UTF-8, a control character that a search for single bytes
        // below 0x20 would miss.
        EXPECT_EQ(line.find("\xc2\x9b"), line.npos) << line;
        EXPECT_LT(line.size(), 1000u);
      }
    }
    // Lower-cased, and logged as found and as outside the region.
    const int escaped = engine.Logged().Count(R"(Region is: \x1b]0;owned\x07\u009b2j)");
    EXPECT_EQ(escaped, code.size() < 100 ? 2 : 0);
  }
}

// Neither reply needs more than a few hundred bytes, and neither may come from this machine's
// files.
TEST_F(Consent, AFileOrAnOversizedReplyIsAFailedRequest) {
  // This reply, the files and the list in the last row all offer "fr" in valid form. Had one been
  // accepted, "ca" would have been replaced in the preferences.
  const std::string padded = R"({"country_code": "fr", "city": ")" + std::string(5000, 'x') + "\"}";
  WriteTestFile(engine.DataFolder() / "mycountry", R"({"country_code": "fr"})");
  WriteTestFile(engine.DataFolder() / "cmpregions", "fr");
  const std::string files = "file://" + engine.DataFolder().string();

  const std::pair<std::string, LoopbackServer::Reply> cases[] = {
      {files, {}},
      {"", {.location = files + "/mycountry"}},
      {"", {padded}},
      {"", {"fr," + std::string(5000, ' ') + "de"}}};
  for (const auto& [address, reply] : cases) {
    SCOPED_TRACE(address + reply.location + reply.body.substr(0, 30));
    Relaunch(1);
    Stored().SetString("CMP_region_code", "ca");
    Stored().SetString("CMP_CountryCodes", "ca");
    // An empty address keeps the loopback server that Launch has set, so those rows test the
    // redirect and the oversized replies.
    if (!address.empty()) {
      Platform::Current().Settings().Set("consent.geoIpAddress", address);
      Platform::Current().Settings().Set("consent.countryListAddress", address);
    }
    server->Serve("/mycountry", reply);
    server->Serve("/cmpregions", reply);
    RunFlow();
    EXPECT_EQ(engine.Logged().Count("reason=request_failed"), 1);
    EXPECT_EQ(engine.Logged().Count("Failed to download CMP countries list: "), 1);
    EXPECT_EQ(Stored().GetString("CMP_region_code"), "ca");
    EXPECT_EQ(Stored().GetString("CMP_CountryCodes"), "ca");
  }
}

TEST_F(Consent, RubbishForAListLeavesTheBuiltInOne) {
  server->Serve("/cmpregions", {"<html>Sign in</html>"});
  RunFlow();
  EXPECT_TRUE(Scene::Find("ConsentForm"));
  // Nothing is cached from the rubbish. The form for "de" comes from the built-in list.
  EXPECT_FALSE(Stored().HasKey("CMP_CountryCodes"));
}

TEST_F(Consent, ASlowServerHoldsTheStartUpForSevenSeconds) {
  const LoopbackServer::Reply replies[] = {
      {.hangs = true}, {.body = R"({"country_code": "de"})", .dripMilliseconds = 100}};
  for (const auto& reply : replies) {
    Relaunch();
    server->Serve("/mycountry", reply);
    server->Serve("/cmpregions", reply);
    // RunFlow would wait in real time for the region. Here the game's clock is meant to run ahead
    // of the server, and the terms are accepted first so that only the lookups hold the flow.
    StartFlow();
    AcceptTermsIfAsked();
    engine.RunSeconds(6.5f);
    EXPECT_EQ(finishes, 0);
    engine.RunSeconds(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(engine.Logged().Count("reason=timeout"), 1);
    // Without a region the player counts as outside it, so accepting the terms grants all four
    // signals.
    EXPECT_THAT(Signals(), ElementsAre("1111"));
  }
}

TEST_F(Consent, AnAbsentServerOrAddressFailsQuietly) {
  server.reset();
  Platform::Current().Settings().Set("consent.countryListAddress", "");
  RunFlow();
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(engine.Logged().Count("reason=request_failed"), 1);
  EXPECT_EQ(engine.Logged().Count("Using built-in CMP countries list"), 1);
  EXPECT_THAT(engine.Logged().Errors(), IsEmpty());
}

TEST_F(Consent, AProviderThatMisbehavesNeverHangsTheStartUp) {
  const std::tuple<const char*, Value, const char*> cases[] = {
      {"consent.update", "fail", "Error updating consent information: "},
      {"consent.delay", 16, "answered after the time-out"},
      {"consent.load", "fail", "Error loading consent form: "},
      {"consent.load", "silent", "CMP form load timed out."},
      {"consent.show", "fail", "Error showing consent form: "},
      {"consent.staysRequired", true, "Consent status: is 2"}};
  for (const auto& [setting, value, message] : cases) {
    SCOPED_TRACE(message);
    Relaunch();
    SetStandIn(setting, value);
    RunFlow();
    if (Scene::Find("ConsentForm")) Tap("ConsentForm/Panel/Buttons/Accept");
    // Longer than the 16-second delay in the second row, and long enough for a form that stays
    // silent while loading to time out.
    engine.RunSeconds(21);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(engine.Logged().Count(message), 1);
    // No stamp is left by a failed attempt, so it does not count as an answer that holds for
    // thirty days.
    EXPECT_FALSE(Stored().HasKey("conscmp"));
    EXPECT_FALSE(manager->NeedShowCmpButton());
  }
}

TEST_F(Consent, ThePopupReturnsUnlessBothTheConsentAndItsVersionAreStored) {
  SetCountry("us");
  // The version alone is stored here, without the consent; the second half has the consent with an
  // older version. The popup must come back in both cases.
  Stored().SetString("constpver", "1.0");
  RunFlow();
  EXPECT_TRUE(manager->GdprConsent());

  Stored().SetString("constpver", "0.9");
  Relaunch();
  RunFlow();
  EXPECT_TRUE(manager->Context().IsGdprShownThisTime);
  EXPECT_EQ(Stored().GetString("constpver"), "1.0");
}

TEST_F(Consent, ADestroyedPopupEndsTheFlowWithoutConsent) {
  SetCountry("us");
  StartFlow();
  EXPECT_FALSE(manager->CloseGdprEngineUI());
  Destroy(Scene::Find("TermsPopup"));
  // Eight seconds outlast the seven that the lookups may take, since nothing here waits for the
  // server in real time.
  engine.RunSeconds(8);
  EXPECT_EQ(engine.Logged().Count("consent not recorded"), 1);
  EXPECT_FALSE(manager->GdprConsent());
  EXPECT_FALSE(Stored().HasKey("constpver"));
}

TEST_F(Consent, FromTheSettingsThePopupOpensItsLinksAndRecordsNothing) {
  std::vector<std::string> links;
  const auto watch =
      Platform::Current().OnLinkOpened.Add([&](const auto& url) { links.push_back(url); });
  manager->Run(manager->ShowGdprEngineUI(true));
  engine.RunFrames(6);
  for (const char* button : {"Terms", "Privacy", "Accept"})
    Tap(std::string("TermsPopup/Panel/") + button);

  EXPECT_THAT(links, ElementsAre(testing::EndsWith("/terms"), testing::EndsWith("/privacy")));
  EXPECT_FALSE(Scene::Find("TermsPopup"));
  // The answer is kept for this showing only; the stored consent stays as it was.
  EXPECT_TRUE(manager->LastGdprEngineAccepted());
  EXPECT_FALSE(manager->GdprConsent());
}

TEST_F(Consent, AnAnswerInThePrivacyOptionsReachesTheSignalsAtTheNextLaunch) {
  RunFlow();
  Tap("ConsentForm/Panel/Buttons/Accept");
  manager->Run(manager->ShowCmpFromSettings());
  // A second request while the first is still running must not open another form: after one answer
  // none is left in the scene.
  manager->Run(manager->ShowCmpFromSettings());
  engine.RunFrames(6);
  Tap("PrivacyOptionsForm/Panel/Buttons/Reject");
  EXPECT_FALSE(Scene::Find("PrivacyOptionsForm"));
  EXPECT_THAT(Signals(), ElementsAre("1111"));

  // On the same day no form is shown, so the denied signals can only come from the answer stored
  // in the last launch.
  Relaunch();
  RunFlow();
  EXPECT_THAT(Signals(), ElementsAre("0000"));
}

TEST_F(Consent, GppModeDeniesTheSignalsWithoutAForm) {
  // The fixture's country is inside the region, so it is the mode alone that keeps the form away
  // and lets the flow finish untapped.
  RunFlow(true);
  EXPECT_EQ(finishes, 1);
  EXPECT_THAT(Signals(), ElementsAre("0000"));
  EXPECT_EQ(calls->Of("messaging", "SetAnalyticsCollectionEnabled").at(0).At("isEnabled"), true);
}

TEST_F(Consent, SignalsFollowPurposesOneAndFour) {
  for (const char* purposes : {"1111", "1110", "1", "0111", ""}) {
    standIns->Store().SetString("IABTCF_PurposeConsents", purposes);
    manager->Signals().ApplyConsentFromUmp();
  }
  // Five strings give four sendings. The first purpose decides the first three signals, and the
  // last signal needs the fourth purpose as well. So "1", where the later digits are missing,
  // gives "1110", "0111" gives "0000", and the last string adds none.
  EXPECT_THAT(Signals(), ElementsAre("1111", "1110", "1110", "0000"));
}

TEST_F(Consent, TheNewestSignalsWaitAMinuteForAnalytics) {
  SetStandIn("messaging.refusesEarlyConsent", true);
  manager->Signals().SetConsent(true);
  engine.RunSeconds(65);
  EXPECT_EQ(engine.Logged().Count("Gave up waiting"), 1);

  // Both wait while analytics is not ready. Once the dependencies are checked only the newer one
  // goes out, so a single "0000" is recorded.
  manager->Signals().SetConsent(true);
  manager->Signals().SetConsent(false);
  engine.RunSeconds(5);
  standIns->Sdk().messaging.CheckAndFixDependencies([](DependencyStatus) {});
  engine.RunSeconds(3);
  EXPECT_THAT(Signals(), ElementsAre("0000"));
}

TEST_F(Consent, PendingSignalsDoNotOverwriteNewerOnes) {
  SetStandIn("messaging.refusesEarlyConsent", true);
  manager->Signals().SetConsent(true);
  // The first sending was refused and is waiting when the second goes straight through. The frames
  // that follow give it time to be retried, and it must have been dropped by then.
  SetStandIn("messaging.refusesEarlyConsent", false);
  manager->Signals().SetConsent(false);
  engine.RunSeconds(3);
  EXPECT_THAT(Signals(), ElementsAre("0000"));
}

TEST_F(Consent, AStampThatIsNoDateIsDeleted) {
  for (const char* stamp : {"yesterday", "02/31/2026 10:00:00", "01/15/2026 10:00:00 pm"}) {
    Stored().SetString("conscmp", stamp);
    // Reading the stamp is what deletes it: a word, a day that does not exist, and a valid date
    // with text left over are treated alike.
    EXPECT_FALSE(manager->Context().CmpEverShown()) << stamp;
    EXPECT_FALSE(Stored().HasKey("conscmp")) << stamp;
  }
}

TEST_F(Consent, StepsOutOfOrderAreRefused) {
  const auto shipped = Content::Load<UserConsentSettings>("UserConsentSettings")->Steps;
  // The numbers are positions in the shipped list, where 0 is the GDPR step, 1 the CMP step and 2
  // the ATT step.
  const std::pair<std::vector<int>, const char*> cases[] = {
      {{}, "GDPR step is required!"},
      {{1, 0, 2}, "GDPR step should be first!"},
      {{0, 2}, "CMP step is required!"},
      {{0, 1}, "ATT step is required"},
      {{0, 2, 1}, "ATT step should be after CMP step!"}};
  for (const auto& [order, message] : cases) {
    UserConsentSettings settings;
    for (const int index : order) settings.Steps.push_back(shipped.at(index));
    EXPECT_THAT([&] { settings.CheckSteps(); }, ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

TEST(RegionCode, APreviewIsOneShortLine) {
  EXPECT_EQ(RegionCode::Preview(""), "<empty>");
  EXPECT_EQ(RegionCode::Preview("a\r\nb\x1b"), "a  b\\x1b");
  EXPECT_EQ(RegionCode::Preview(std::string(300, 'x')), std::string(300, 'x'));
  // The limit of 300 counts characters, not bytes. The "é" is the 300th character and takes two
  // bytes, so it is kept whole, and only "y" gives way to the dots.
  EXPECT_EQ(RegionCode::Preview(std::string(299, 'x') + "éy"), std::string(299, 'x') + "é...");
}

}  // namespace

}  // namespace vantor
