#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace vantor {

class DataService;
class INotificationLogic;
class NotificationSystem;
struct Notification;
struct NotificationConfig;

// Schedules a system's notifications while the player's setting is on.
class NotificationPresenter {
 public:
  // Gives null on a platform without notifications.
  using LogicFactory = std::function<std::unique_ptr<INotificationLogic>()>;
  static std::unique_ptr<INotificationLogic> PlatformLogic();

  NotificationPresenter(Ref<NotificationSystem> view, std::shared_ptr<NotificationConfig> config,
                        DataService& dataService, LogicFactory makeLogic = &PlatformLogic);
  ~NotificationPresenter();

  void Shedule(const Notification& notification);
  void UnShedule();

 private:
  Task<> FollowSetting();
  void Apply(bool isOn);
  void DestroyedHandler();

  Ref<NotificationSystem> _view;
  std::shared_ptr<NotificationConfig> _config;
  DataService& _dataService;
  LogicFactory _makeLogic;
  std::unique_ptr<INotificationLogic> _logic;
  // One for each part that has been scheduled.
  std::vector<std::unique_ptr<NotificationPresenter>> _scheduled;

  Subscriptions _subscriptions;
  TaskScope _tasks;
};

}  // namespace vantor
