#include <gmock/gmock.h>

#include "data/values/data_bool.h"
#include "engine/platform/platform.h"
#include "integrations/identity/user_identifier_helper.h"
#include "integrations/notifications/notification_logic.h"
#include "integrations/notifications/notification_presenter.h"
#include "integrations/notifications/notification_system.h"
#include "integrations/notifications/permissions_service.h"
#include "sdk/stand_ins/stand_ins.h"
#include "support/integrations/integrations_harness.h"

namespace vantor {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs Initialize as a task and steps the engine until it ends. The limit of 2 leaves room for
// three attempts that each time out after half a second, 1.5 in all.
std::string Identify(EngineHarness& engine, StandIns& standIns) {
  UserIdentifierHelper helper(standIns.Sdk().identity);
  TaskScope tasks;
  tasks.Run(helper.Initialize());
  EXPECT_TRUE(engine.RunUntil([&] { return !tasks.IsRunning(); }, 2));
  return helper.UserId();
}

TEST(Identity, StaysTheSameFromLaunchToLaunch) {
  EngineHarness engine;
  std::vector<std::string> ids;
  for (int launch = 0; launch < 2; ++launch) {
    engine.Relaunch();
    StandIns standIns;
    ids.push_back(Identify(engine, standIns));
    // The device's id is the fallback and would be the same at both launches too, so it has to be
    // ruled out for the comparison below to mean anything.
    EXPECT_NE(ids.back(), standIns.Sdk().identity.DeviceId());
  }
  EXPECT_EQ(ids[0], ids[1]);
}

TEST(Identity, FallsBackToTheDeviceAfterThreeFailedAttempts) {
  // "silent" runs into the timeout of half a second, and a delay of 0.6 answers just after it. The
  // first case does get an answer, but one that is refused as an id.
  const std::tuple<const char*, Value, const char*> cases[] = {
      {"identity.appId", "0000-0000\u20130", "Invalid identity ["},
      {"identity.behaviour", "silent", "Timeout (00:00:00.5000000)"},
      {"identity.delay", 0.6, "Timeout ("},
      {"identity.behaviour", "fail", "The identity service failed"},
      {"identity.isMissing", true, "Failed to initialize [AndroidIdentity]"}};
  for (const auto& [setting, value, message] : cases) {
    EngineHarness engine;
    StandIns standIns;
    SetStandIn(setting, value);
    EXPECT_EQ(Identify(engine, standIns), standIns.Sdk().identity.DeviceId()) << message;
    // The extra second gives a late answer or a fourth attempt the time to show up in the count,
    // which must be exactly 3.
    engine.RunSeconds(1);
    EXPECT_EQ(engine.Logged().Count(message), 3) << message;
  }
}

TEST(NotificationPermission, AnswersEachRequestOnce) {
  EngineHarness engine;
  // From Android API level 33 on, an app has to ask for the notification permission at run time.
  Platform::Current().PoseAsAndroid(33);
  StandIns standIns;
  const SdkCalls calls(standIns);
  PermissionsService service(standIns.Sdk().permissions);
  std::vector<bool> answers;
  const auto request = [&] {
    service.Provider().RequestNotificationPermission(
        [&](bool answer) { answers.push_back(answer); });
  };

  // Focus returns before the dialog's own answer does.
  SetStandIn("permissions.request", "fail");
  request();
  Platform::Current().SetFocus(false);
  Platform::Current().SetFocus(true);
  EXPECT_THAT(answers, ElementsAre(false));
  // Lets the dialog's own answer arrive. The request was already answered with false when focus
  // returned, so the list must not grow.
  engine.RunFrames(2);

  SetStandIn("permissions.request", "normal");
  request();
  engine.RunFrames(2);
  // Once granted, the permission is confirmed at once, with no frame run in between and no further
  // call to the SDK: three answers, but two calls.
  request();
  EXPECT_THAT(answers, ElementsAre(false, true, true));
  EXPECT_EQ(calls.Of("permissions", "Request").size(), 2u);
}

// Writes into a list that the test owns, because the presenter's factory gives each logic away as
// a unique_ptr. The list has to outlive the presenter.
class RecordingLogic : public NotificationLogic {
 public:
  explicit RecordingLogic(std::vector<int32_t>& scheduled) : _scheduled(scheduled) {}

  void Shedule(const std::string&, const std::string&, const std::string&, int32_t minutes,
               Color) override {
    _scheduled.push_back(minutes);
  }

 private:
  std::vector<int32_t>& _scheduled;
};

TEST(Notifications, AreScheduledWhenTheSettingGoesOnUntilTheSystemIsDestroyed) {
  EngineHarness engine;
  const DataHarness data(engine);
  DataBool& setting = *data.Data().NotificationEnabled();
  setting.Set(false);
  const auto config = std::make_shared<NotificationConfig>();
  config->Template = engine.Spawn(R"({"components": {"NotificationSystem": {}}})")
                         ->GetComponent<NotificationSystem>();
  // Hours are turned into whole minutes and cut off, not rounded: 0.51 hours are 30.6 minutes and
  // give 30, and 24 hours give 1440.
  const auto node = engine.Spawn(R"({"components": {"NotificationSystem": {
      "startNotifications": [{"parts": [{"hours": 0.51}, {"hours": 24}]}]}}})");
  std::vector<int32_t> scheduled;
  const NotificationPresenter presenter(
      node->GetComponent<NotificationSystem>(), config, data.Data(),
      [&] { return std::make_unique<RecordingLogic>(scheduled); });
  engine.RunFrames(2);
  EXPECT_THAT(scheduled, IsEmpty());

  setting.Set(true);
  engine.RunFrames(2);
  DestroyNow(node);
  // With the node destroyed, setting the value again must add nothing to the two entries.
  setting.Set(true);
  EXPECT_THAT(scheduled, ElementsAre(30, 1440));
}

}  // namespace

}  // namespace vantor
