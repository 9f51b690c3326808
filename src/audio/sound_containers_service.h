#pragma once

#include "audio/graph/sound_node_base.h"
#include "engine/core/event.h"
#include "foundations/types/sound_getter.h"

namespace vantor {

class SoundNodesService;

// Plays, steers and stops sound handles, and sounds the clicks of message-box buttons. The first
// call on a handle settles its container: a copy under the owner, or the shared template.
class SoundContainersService : public Object {
 public:
  explicit SoundContainersService(SoundNodesService& soundNodesService);

  // The parameters may hold a world position and a Ref<Node> for the sound to follow.
  SourceList Play(const SoundGetter& handle, const ValueList& parameters = {});
  SourceList Play(const SoundGetter& handle, const Ref<Node>& owner, const ValueList& parameters);
  // False for an empty handle.
  bool TryToPlay(const SoundGetter& handle, const ValueList& parameters = {});
  bool TryToPlay(const SoundGetter& handle, const Ref<Node>& owner, const ValueList& parameters);

  // The parameters are a name and a float, such as {"speed", 0.5f}.
  void UpdateParameter(const SoundGetter& handle, const ValueList& parameters);
  void UpdateParameter(const SoundGetter& handle, const Ref<Node>& owner,
                       const ValueList& parameters);
  bool TryToUpdateParameter(const SoundGetter& handle, const ValueList& parameters);

  void Stop(const SoundGetter& handle, const Ref<Node>& owner = {});
  // Always true.
  bool TryToStop(const SoundGetter& handle);

  Ref<SoundNodeBase> GetContainer(const SoundGetter& handle, const Ref<Node>& owner = {});

 private:
  SoundNodesService& _soundNodesService;

  Subscription _buttonSounds;
};

}  // namespace vantor
