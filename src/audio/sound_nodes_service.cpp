/*
 * Walks a sound graph from a node down to its sources and hands back the list of those sources.
 * The public Play overloads end in PlayNode, which picks a handler by the node's kind, and the
 * handlers play their outputs through it in turn. Sources therefore start at the bottom, and the
 * nodes above change them on the way back up. An optional address travels down beside the
 * parameters, and a text id in it picks a container's entry. A null list means that nothing was
 * played, and it also ends a repeater.
 */
#include "audio/sound_nodes_service.h"

#include <algorithm>

#include "audio/graph/list_nodes.h"
#include "audio/graph/sound_node_curve_parameter.h"
#include "audio/graph/sound_nodes_container.h"
#include "audio/sound_events_container_mono.h"
#include "audio/sounds_service.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundations/extensions/date_time_extensions.h"
#include "foundations/extensions/rich_text.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/extensions/typed_reads.h"
#include "foundations/statics/coroutines.h"

namespace vantor {
namespace {

using ExtensionMethods::Get;

// Logs a fault of the graph, with the node's name in the pattern, and gives no result.
SourceList Fail(const SoundNodeBase& node, std::string_view pattern) {
  Log::Error(Format(pattern, node.GetNode().Name()));
  return nullptr;
}

Value ToAddress(const SoundNodesService::Ids& ids) {
  return Value::List(ValueList(ids.begin(), ids.end()));
}

// The entry's playing node is reused while it exists, so state held in its graph, such as the last
// time of a throttle, carries over from one play to the next.
Ref<SoundNodePlay> InstanceOf(SoundNodeSetting& entry, const ValueList& parameters) {
  return entry.Playing() ? entry.Playing() : entry.CreatePlaying(Get<Ref<Node>>(parameters));
}

bool IsWithinEarshot(SoundNodeListenerDistance& node, Vec3 position) {
  // The active listener is looked up only while the node has none, and is then kept in the node.
  if (!node.Listener()) node.SetListener(AudioListener::Active());
  if (!node.Listener()) {
    Fail(node, "{0} listener is null!");
    return false;
  }
  // The limit itself is within earshot: at a Distance of 10, a sound exactly 10 away still plays.
  return glm::distance(position, node.Listener()->GetNode().Position()) <= node.Distance();
}

bool WinsDraw(const SoundNodeProbability& node) {
  if (!node.Output()) {
    Fail(node, "{0} sound event is null!");
    return false;
  }
  // The comparison includes equality, so a Probability of 1 lets every draw through.
  return Random::Global().Range(0.0f, 1.0f) <= node.Probability();
}

// With a TimeAccess of 2 and a last play at 100, a call at 101 is refused and one at 102 passes. A
// refusal leaves LastTime alone, so repeated calls do not prolong the wait.
bool TakeTurn(SoundNodeTimeAccess& node) {
  const double now = DateTimeExtensions::CurrentTime();
  // After the device's clock was set back, the last play lies ahead and must not block.
  if (now >= node.LastTime() && now - node.LastTime() < node.TimeAccess()) return false;
  // The turn is taken before the output plays, and counts even if nothing below makes a sound.
  node.SetLastTime(now);
  return true;
}

// False when the node is of a kind that decides whether its output plays, and it says no.
bool LetsThrough(SoundNodeSimple& node, const ValueList& parameters) {
  if (auto* distance = dynamic_cast<SoundNodeListenerDistance*>(&node)) {
    return IsWithinEarshot(*distance, Get<Vec3>(parameters));
  }
  if (const auto* chance = dynamic_cast<SoundNodeProbability*>(&node)) return WinsDraw(*chance);
  if (auto* throttle = dynamic_cast<SoundNodeTimeAccess*>(&node)) return TakeTurn(*throttle);
  // Kinds that only change a source, such as those in Adjust, end up here and never block.
  return true;
}

// Does to a source what a node of a kind that sets one of its settings does.
void Adjust(const SoundNodeSimple& node, AudioSource& source) {
  if (dynamic_cast<const SoundNodeLoop*>(&node)) {
    source.SetLoop(true);
  } else if (const auto* pitch = dynamic_cast<const SoundNodeRandomPitch*>(&node)) {
    // The value is drawn anew for each source, so the sources of one play can differ in pitch.
    source.SetPitch(pitch->Pitch().Random());
  } else if (const auto* volume = dynamic_cast<const SoundNodeVolume*>(&node)) {
    source.SetVolume(volume->Volume().Random());
  } else if (const auto* mixer = dynamic_cast<const SoundNodeMixer*>(&node)) {
    source.SetGroup(mixer->MixerGroup());
  }
}

SourceList Attach(const SoundNodeSimple& node, SourceList sources, const Ref<Node>& parent) {
  if (!sources) return nullptr;

  for (const HeldSource& source : *sources) {
    if (!source) {
      Fail(node, "Source is null! {0}");
    } else if (!source->Clip()) {
      Fail(node, "Source clip is null! {0}");
    } else {
      // The output has already started this source where the parameters put it. It is stopped,
      // moved to the parent's origin and started again from there.
      source->Stop();
      source->GetNode().SetParent(parent);
      source->GetNode().SetLocalPosition({});
      source->Play();
    }
  }
  // Sources that were reported above stay in the list; only a null list is turned away.
  return sources;
}

// Sources that play together are done when the longest clip is: clips of 1 and 3 seconds give 3.
// Without a live source that has a clip the result is 0.
float LongestClip(const SourceList& sources) {
  float longest = 0;
  for (const Ref<AudioSource>& source : LiveSources(sources)) {
    if (source->Clip()) longest = std::max(longest, source->Clip()->Length());
  }
  return longest;
}

}  // namespace

SoundNodesService::SoundNodesService(ISounds& soundsService, Ref<Coroutines> coroutines)
    : _soundsService(soundsService), _coroutines(ThrowIfNull(coroutines)) {
  SoundEventsContainerMono::SoundNodesService = this;
}

SoundNodesService::~SoundNodesService() {
  // A running Repeat calls back into this object, so it must end before the object does.
  if (_coroutines) _coroutines->StopStaticCoroutine(this);
}

SourceList SoundNodesService::Play(const Ref<SoundNodeBase>& node, const ValueList& parameters) {
  // The empty braces are a null address, which PlayHead and PlayDelay treat differently from an
  // id.
  return PlayNode(node, {}, parameters);
}

SourceList SoundNodesService::Play(const Ref<SoundNodeBase>& node, const std::string& id,
                                   const ValueList& parameters) {
  return PlayNode(node, id, parameters);
}

SourceList SoundNodesService::Play(const Ref<SoundNodeBase>& node, const Ids& ids,
                                   const ValueList& parameters) {
  return PlayNode(node, ToAddress(ids), parameters);
}

SourceList SoundNodesService::Play(SoundNodeSetting& entry, const ValueList& parameters) {
  return Play(InstanceOf(entry, parameters), parameters);
}

SourceList SoundNodesService::Play(SoundNodeSetting& entry, const std::string& id,
                                   const ValueList& parameters) {
  return Play(InstanceOf(entry, parameters), id, parameters);
}

SourceList SoundNodesService::Play(SoundNodeSetting& entry, const Ids& ids,
                                   const ValueList& parameters) {
  return Play(InstanceOf(entry, parameters), ids, parameters);
}

void SoundNodesService::Play(const SoundEventsContainerMono& holder, const std::string& id) {
  Play(holder, id, {Ref<Node>(&holder.GetNode()), holder.GetNode().Position()});
}

SourceList SoundNodesService::Play(const SoundEventsContainerMono& holder, const std::string& id,
                                   const ValueList& parameters) {
  // "a,b" becomes a list of two ids, while "a" goes on as plain text, the form by which PlayNode
  // can pick an entry.
  const Ids ids = Split(id, ',');
  return ids.size() > 1 ? Play(holder.Container(), ids, parameters)
                        : Play(holder.Container(), id, parameters);
}

SourceList SoundNodesService::Play(const SoundEventsContainerMono& holder,
                                   const ValueList& parameters) {
  return Play(holder.Container(), parameters);
}

SourceList SoundNodesService::PlayNode(const Ref<SoundNodeBase>& node, const Value& address,
                                       const ValueList& parameters) {
  // Lists and sources take no address; what lies below them is played by the parameters alone.
  if (const auto list = node.As<SoundNodeList>()) return PlayList(*list, parameters);
  if (const auto simple = node.As<SoundNodeSimple>())
    return PlaySimple(*simple, address, parameters);
  if (const auto source = node.As<SoundNodeSource>()) return PlaySource(*source, parameters);

  const auto container = node.As<SoundNodesContainer>();
  if (!container) return nullptr;
  // A text address wins. A null address or a list of ids falls back to the first text in the
  // parameters, so {"horn", position} without an address looks for "horn".
  SoundNodeSetting* entry =
      container->Find(address.Try<std::string>().value_or(Get<std::string>(parameters)));
  // The entry is played without an address but with the same parameters, so a container further
  // down can read its id from them again. An id that is not found gives null without a log.
  return entry ? Play(*entry, parameters) : nullptr;
}

// Only the head and the delay pass the address on as it is; the transform passes a list of ids.
SourceList SoundNodesService::PlaySimple(SoundNodeSimple& node, const Value& address,
                                         const ValueList& parameters) {
  // The curve's handler has no address argument, so an address is put in front and the parameters
  // follow as one nested list: "horn" with {position} becomes {"horn", {position}}.
  if (auto* curve = dynamic_cast<SoundNodeCurveParameter*>(&node)) {
    return PlayNodeCurveParameter(
        *curve, address.IsNull() ? parameters : ValueList{address, Value::List(parameters)});
  }
  if (auto* head = dynamic_cast<SoundNodePlay*>(&node)) return PlayHead(*head, address, parameters);
  if (auto* delay = dynamic_cast<SoundNodeDelay*>(&node))
    return PlayDelay(*delay, address, parameters);
  if (auto* repeater = dynamic_cast<SoundNodeRepeater*>(&node))
    return PlayRepeater(*repeater, parameters);
  if (dynamic_cast<SoundNodeTranform*>(&node)) {
    const Value ids = address.Is<ListPtr>() ? address : Value();
    return Attach(node, PlayNode(node.Output(), ids, parameters), Get<Ref<Node>>(parameters));
  }

  // Asked before the output is played, so a refusal starts nothing below.
  if (!LetsThrough(node, parameters)) return nullptr;
  const SourceList sources = Play(node.Output(), parameters);
  // The nodes nearer the root adjust last, so with two volume nodes in a row the outer one's value
  // remains.
  for (const Ref<AudioSource>& source : LiveSources(sources)) Adjust(node, *source);
  return sources;
}

SourceList SoundNodesService::PlayList(SoundNodeList& node, const ValueList& parameters) {
  // Tested before the check for events, so a blend without events gives an empty list and no
  // error, unlike the other kinds.
  if (dynamic_cast<SoundNodeBlendContainer*>(&node)) return PlayBlend(node, parameters);
  if (node.Events().empty()) return Fail(node, "{0} events is null!");

  if (auto* random = dynamic_cast<SoundNodeRandomContainer*>(&node)) {
    return Play(random->GetTrueRandom(), parameters);
  }
  if (auto* sequence = dynamic_cast<SoundNodeSequenceContainer*>(&node)) {
    // GetIndex is reached only when there are events to choose from.
    return Play(node.Events()[sequence->GetIndex()], parameters);
  }
  return nullptr;
}

SourceList SoundNodesService::PlayBlend(const SoundNodeList& node, const ValueList& parameters) {
  const auto all = std::make_shared<std::vector<HeldSource>>();
  // An event that plays nothing is passed over and does not silence the rest: results of two
  // sources, null and one source make a list of three.
  for (const Ref<SoundNodeBase>& event : node.Events()) {
    if (const SourceList sources = Play(event, parameters)) {
      all->insert(all->end(), sources->begin(), sources->end());
    }
  }
  return all;
}

SourceList SoundNodesService::PlaySource(SoundNodeSource& node, const ValueList& parameters) {
  if (node.SoundId() == -1) {
    return Fail(node,
                ExtensionMethods::Color(" У ноды сурса {0} звука id -1!", LogColor::kMagenta));
  }

  // Cleared first, so that the list returned below does not keep the source of the previous play.
  node.ClearSorces();
  // Only the position is passed on, so SoundsService picks the source itself and takes it back
  // once it is silent.
  const Ref<AudioSource> source = _soundsService.Play(node.SoundId(), {Get<Vec3>(parameters)});
  if (!source) Fail(node, "The sound of source node {0} could not be played");
  node.AddSource(source);
  return node.Sources();
}

SourceList SoundNodesService::PlayHead(SoundNodePlay& node, const Value& address,
                                       const ValueList& parameters) {
  // A head without an output is an error only when an address asks for something inside it.
  if (!node.Output()) return address.IsNull() ? nullptr : Fail(node, "Output '{0}' is null!");
  // While the head loops, a plain play returns the current sources instead of starting another
  // loop on top. A play with an address goes ahead.
  if (address.IsNull() && node.IsLooping()) return node.Sources();

  node.SetSource(PlayNode(node.Output(), address, parameters));
  return node.Sources();
}

SourceList SoundNodesService::PlayNodeCurveParameter(SoundNodeCurveParameter& node,
                                                     const ValueList& parameters) {
  // Reset before the output plays, so that a value left from the previous play does not carry
  // over. Drive comes after, as it needs the new sources.
  node.SetParameter(node.DefaultParameter());
  const SourceList sources = Play(node.Output(), parameters);
  node.Drive(sources);
  return sources;
}

SourceList SoundNodesService::PlayDelay(SoundNodeDelay& node, const Value& address,
                                        const ValueList& parameters) {
  if (address.IsNull() && !node.Output()) return Fail(node, "{0} sound event is null!");

  node.SetSource(PlayNode(node.Output(), address, parameters));
  for (const Ref<AudioSource>& source : LiveSources(node.Sources())) {
    // The output has already started its sources; this schedules them again. Each source draws its
    // own delay, so the sources of a blend can start apart.
    source->PlayDelayed(node.Delay().Random());
  }
  return node.Sources();
}

SourceList SoundNodesService::PlayRepeater(SoundNodeRepeater& node, const ValueList& parameters) {
  // The first pass plays here so that the caller gets its sources. Those of later passes stay
  // inside Repeat.
  const SourceList sources = Play(node.Output(), parameters);
  // All repeaters have this one sender, so each ends the one before.
  if (_coroutines)
    _coroutines->StartStaticCoroutine(this, Repeat(node.Output(), sources, parameters));
  return sources;
}

// The arguments are taken by value because the coroutine runs on after the call that started it
// has returned.
Task<> SoundNodesService::Repeat(Ref<SoundNodeBase> output, SourceList sources,
                                 ValueList parameters) {
  // Ends at the first pass that gives null, for example when a probability node in the output
  // loses its draw.
  while (sources) {
    co_await WaitSeconds(LongestClip(sources));
    sources = Play(output, parameters);
  }
}

}  // namespace vantor
