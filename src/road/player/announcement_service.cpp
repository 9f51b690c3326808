/*
 * Picks one of the configured near-miss keys at random, translates it and raises an event with the
 * text and its place. Showing it is up to the listeners.
 */
#include "road/player/announcement_service.h"

#include "engine/content/content.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/localization/translate.h"

namespace vantor {

void AnnouncementConfig::Describe(Fields& fields) { fields("NearMissKeys", _nearMissKeys); }

AnnouncementService::AnnouncementService(std::shared_ptr<AnnouncementConfig> config)
    : _config(ThrowIfNull(std::move(config))) {}

void AnnouncementService::ShowNearMiss(Vec3 position) {
  // A random pick needs at least one key.
  if (_config->NearMissKeys().empty()) return;
  const std::string key = ServiceExtensions::RandomElement(_config->NearMissKeys());
  OnShowRequested.Raise(ExtensionMethods::Translate(key), position);
}

}  // namespace vantor
