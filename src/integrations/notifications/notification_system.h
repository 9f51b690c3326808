#pragma once

#include <string>
#include <vector>

#include "data/definitions/reference_getter.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundations/static_config.h"

namespace vantor {

// When, and on which channel, a notification is posted.
struct NotificationPart {
  void Describe(Fields& fields);

  std::string channelId;
  float hours = 0;
};

// A local notification; its title and text are translation keys.
struct Notification {
  void Describe(Fields& fields);

  std::string title;
  std::string text;
  std::vector<NotificationPart> parts;
};

// The notifications to schedule for as long as one of the player's settings is on.
class NotificationSystem : public Component {
 public:
  const std::vector<Notification>& StartNotifications() const { return _startNotifications; }
  const ReferenceGetter& Notifications() const { return _notifications; }
  vantor::Color Color() const { return _color; }

  Event<> OnDestroyed;

  void Describe(Fields& fields) override;

 protected:
  void HandleDestroy() override { OnDestroyed.Raise(); }

 private:
  std::vector<Notification> _startNotifications;
  ReferenceGetter _notifications{ReferenceType::Bools, "bools.settings.notifications"};
  vantor::Color _color{0, 1, 1, 1};
};

class AndroidNotificationSystem : public NotificationSystem {};

// The template that is copied for each scheduled notification.
struct NotificationConfig : StaticConfig {
  void Describe(Fields& fields) override;

  Ref<NotificationSystem> Template;
};

}  // namespace vantor
