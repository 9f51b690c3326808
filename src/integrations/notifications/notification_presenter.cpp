/*
 * Drives a platform's notification logic from a boolean setting in the player's data. The
 * constructor starts FollowSetting, which waits for the data and then has Apply answer each change
 * of the setting, either by unscheduling or by passing the view's start notifications to Shedule.
 * Without a logic nothing is subscribed and the public calls do nothing. The view's OnDestroyed
 * ends the work.
 */
#include "integrations/notifications/notification_presenter.h"

#include "data/values/data_bool.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/localization/translate.h"
#include "integrations/notifications/notification_logic.h"
#include "integrations/notifications/notification_system.h"
#include "services/saves/data_service.h"

namespace vantor {

std::unique_ptr<INotificationLogic> NotificationPresenter::PlatformLogic() {
  if (!Platform::Current().IsAndroid()) return nullptr;
  return std::make_unique<AndroidNotificationLogic>();
}

// _logic is made by calling _makeLogic, so that member has to stay declared before it.
NotificationPresenter::NotificationPresenter(Ref<NotificationSystem> view,
                                             std::shared_ptr<NotificationConfig> config,
                                             DataService& dataService, LogicFactory makeLogic)
    : _view(ThrowIfNull(std::move(view))),
      _config(ThrowIfNull(std::move(config))),
      _dataService(dataService),
      _makeLogic(std::move(makeLogic)),
      _logic(_makeLogic()) {
  if (!_logic) return;
  _subscriptions += _view->OnDestroyed.Add(this, &NotificationPresenter::DestroyedHandler);
  _tasks.Run(FollowSetting());
}

NotificationPresenter::~NotificationPresenter() = default;

void NotificationPresenter::Shedule(const Notification& notification) {
  if (!_logic) return;
  for (const NotificationPart& part : notification.parts) {
    const auto view = Instantiate(_config->Template, {.parent = &_view->GetNode()});
    // Each part gets a presenter of its own on a copy of the template, with a logic from the same
    // factory.
    _scheduled.push_back(
        std::make_unique<NotificationPresenter>(view, _config, _dataService, _makeLogic));
    // Hours become whole minutes with the fraction cut off: 1.5 hours gives 90, and 0.99 hours
    // gives 59.
    _logic->Shedule(part.channelId, ExtensionMethods::Translate(notification.title),
                    ExtensionMethods::Translate(notification.text), Truncate(part.hours * 60),
                    _view->Color());
  }
}

void NotificationPresenter::UnShedule() {
  if (_logic) _logic->UnShedule();
}

Task<> NotificationPresenter::FollowSetting() {
  co_await WaitUntil([this] { return _dataService.LoadingComplete(); });
  DataBool& setting = Require(_dataService.GetData<DataBool>(_view->Notifications()));
  // The handler keeps a reference to the setting, which must outlive this subscription.
  _subscriptions += setting.OnChangedItem.Add([this, &setting] { Apply(setting.Value()); });
  Apply(setting.Value());

  _logic->Start();
  UnShedule();
}

void NotificationPresenter::Apply(bool isOn) {
  if (!isOn) return UnShedule();
  for (const Notification& notification : _view->StartNotifications()) Shedule(notification);
}

void NotificationPresenter::DestroyedHandler() {
  // FollowSetting uses _logic without a check, so its task is cancelled before the logic goes.
  _tasks.CancelAll();
  _subscriptions.Clear();
  // The member is null before Destroy runs, and the logic is freed at the end of the statement.
  // Later calls to Shedule and UnShedule then return at once.
  std::exchange(_logic, nullptr)->Destroy();
}

}  // namespace vantor
