#pragma once

#include <string>

#include "audio/graph/sound_node_base.h"
#include "engine/core/static_slot.h"

namespace vantor {

class SoundNodesService;

// Gives a node a container to play from by text id: {"container": "@Sounds/Containers/car"}.
class SoundEventsContainerMono : public Component {
 public:
  // The graph player enters itself here.
  static inline StaticSlot<vantor::SoundNodesService> SoundNodesService;

  const Ref<SoundNodeBase>& Container() const { return _container; }

  SourceList Play(const std::string& id, const ValueList& parameters);
  // At this node.
  void Play(const std::string& id);
  void Stop(const std::string& id);

  void Describe(Fields& fields) override;

 private:
  Ref<SoundNodeBase> _container;
};

}  // namespace vantor
