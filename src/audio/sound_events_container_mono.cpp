/*
 * Plays and stops sounds of the node's container by text id. Playing goes through the graph player
 * in the static slot, while stopping goes straight to the container.
 */
#include "audio/sound_events_container_mono.h"

#include "audio/sound_nodes_service.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "foundations/extensions/rich_text.h"

namespace vantor {

VANTOR_CONTENT_TYPE(SoundEventsContainerMono);

SourceList SoundEventsContainerMono::Play(const std::string& id, const ValueList& parameters) {
  // The constructor of the graph player fills the slot; a play before that logs an error and
  // returns a null list.
  if (SoundNodesService) return SoundNodesService->Play(*this, id, parameters);

  Log::Error(ExtensionMethods::Color("SoundNodesService is empty", LogColor::kRed));
  return nullptr;
}

void SoundEventsContainerMono::Play(const std::string& id) {
  Play(id, {Ref<Node>(&GetNode()), GetNode().Position()});
}

void SoundEventsContainerMono::Stop(const std::string& id) { _container->Stop(id, {}); }

void SoundEventsContainerMono::Describe(Fields& fields) { fields("container", _container); }

}  // namespace vantor
