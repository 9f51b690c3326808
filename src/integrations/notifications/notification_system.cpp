/*
 * Registers the two notification components as content types and lists the described fields of the
 * notification data under their keys.
 */
#include "integrations/notifications/notification_system.h"

#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(NotificationSystem);
VANTOR_CONTENT_TYPE(AndroidNotificationSystem);

void NotificationPart::Describe(Fields& fields) {
  fields("channelId", channelId);
  fields("hours", hours);
}

void Notification::Describe(Fields& fields) {
  fields("title", title);
  fields("text", text);
  fields("parts", parts);
}

// These keys drop the members' leading underscore, so a search for one spelling misses the other.
void NotificationSystem::Describe(Fields& fields) {
  fields("startNotifications", _startNotifications);
  fields("notifications", _notifications);
  fields("color", _color);
}

void NotificationConfig::Describe(Fields& fields) { fields("Template", Template); }

}  // namespace vantor
