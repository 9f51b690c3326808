#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace vantor {

// A platform's way of posting local notifications.
class INotificationLogic {
 public:
  virtual ~INotificationLogic() = default;

  virtual void Start() = 0;
  virtual void Destroy() = 0;
  // All of them, or one.
  virtual void UnShedule() = 0;
  virtual void UnShedule(int32_t notificationId) = 0;
  virtual void Shedule(const std::string& channelId, const std::string& title,
                       const std::string& text, int32_t minutes, Color color) = 0;
};

// Posts nothing: the game ships without local notifications on either platform.
class NotificationLogic : public INotificationLogic {
 public:
  void Start() override {}
  void Destroy() override {}
  void UnShedule() override {}
  void UnShedule(int32_t) override {}
  void Shedule(const std::string&, const std::string&, const std::string&, int32_t,
               Color) override {}
};

class AndroidNotificationLogic : public NotificationLogic {};

class iOSNotificationLogic : public NotificationLogic {};

}  // namespace vantor
