#pragma once

#include <string>
#include <vector>

#include "audio/graph/sound_node_base.h"

namespace vantor {

class Coroutines;
class ISounds;
class SoundEventsContainerMono;
class SoundNodeCurveParameter;
class SoundNodeDelay;
class SoundNodeList;
class SoundNodePlay;
class SoundNodeRepeater;
class SoundNodeSetting;

// Plays sound graphs. The parameters may hold, in any order, the sound's world position and the
// node (a Ref<Node>) that the event goes under.
class SoundNodesService : public Object {
 public:
  using Ids = std::vector<std::string>;

  SoundNodesService(ISounds& soundsService, Ref<Coroutines> coroutines);
  ~SoundNodesService() override;

  // A container plays the entry of the one id, or else that of the parameters' first text.
  SourceList Play(const Ref<SoundNodeBase>& node, const ValueList& parameters);
  SourceList Play(const Ref<SoundNodeBase>& node, const std::string& id,
                  const ValueList& parameters);
  SourceList Play(const Ref<SoundNodeBase>& node, const Ids& ids, const ValueList& parameters);

  SourceList Play(SoundNodeSetting& entry, const ValueList& parameters);
  SourceList Play(SoundNodeSetting& entry, const std::string& id, const ValueList& parameters);
  SourceList Play(SoundNodeSetting& entry, const Ids& ids, const ValueList& parameters);

  // An id with commas is played as a list of ids. Without parameters it plays at the holder.
  void Play(const SoundEventsContainerMono& holder, const std::string& id);
  SourceList Play(const SoundEventsContainerMono& holder, const std::string& id,
                  const ValueList& parameters);
  SourceList Play(const SoundEventsContainerMono& holder, const ValueList& parameters);

 private:
  // The address is null, an id or a list of ids.
  SourceList PlayNode(const Ref<SoundNodeBase>& node, const Value& address,
                      const ValueList& parameters);
  SourceList PlaySimple(SoundNodeSimple& node, const Value& address, const ValueList& parameters);
  SourceList PlayList(SoundNodeList& node, const ValueList& parameters);
  SourceList PlayBlend(const SoundNodeList& node, const ValueList& parameters);
  SourceList PlaySource(SoundNodeSource& node, const ValueList& parameters);

  SourceList PlayHead(SoundNodePlay& node, const Value& address, const ValueList& parameters);
  SourceList PlayNodeCurveParameter(SoundNodeCurveParameter& node, const ValueList& parameters);
  SourceList PlayDelay(SoundNodeDelay& node, const Value& address, const ValueList& parameters);
  SourceList PlayRepeater(SoundNodeRepeater& node, const ValueList& parameters);
  Task<> Repeat(Ref<SoundNodeBase> output, SourceList sources, ValueList parameters);

  ISounds& _soundsService;
  Ref<Coroutines> _coroutines;
};

}  // namespace vantor
