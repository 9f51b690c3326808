/*
 * Turns a sound handle into a graph to play, steer or stop. The state lives in the handle, not in
 * this service: a playing node made from the handle's own event, and a container that GetContainer
 * loads when the handle has none. Play looks for the container before it creates a playing node,
 * but once a playing node exists, playing and steering prefer it to the container.
 */
#include "audio/sound_containers_service.h"

#include "audio/sound_nodes_service.h"
#include "foundations/extensions/typed_reads.h"
#include "foundations/resources_loader_service.h"
#include "foundations/types/message_box_params.h"

namespace vantor {
namespace {

Ref<SoundNodeBase> GraphOn(const Ref<Node>& node) {
  return node ? node->GetComponent<SoundNodeBase>() : nullptr;
}

}  // namespace

// Clicks go through TryToPlay, so a button with an empty handle is simply silent.
SoundContainersService::SoundContainersService(SoundNodesService& soundNodesService)
    : _soundNodesService(soundNodesService),
      _buttonSounds(MessageButton::OnSoundPlayed.Add(
          [this](const SoundGetter& sound) { TryToPlay(sound); })) {}

SourceList SoundContainersService::Play(const SoundGetter& handle, const ValueList& parameters) {
  return Play(handle, nullptr, parameters);
}

SourceList SoundContainersService::Play(const SoundGetter& handle, const Ref<Node>& owner,
                                        const ValueList& parameters) {
  // A handle's own event serves only when there is no container at its path.
  const Ref<SoundNodeBase> container = GetContainer(handle, owner);
  if (handle.SoundEvent() && !container) {
    handle.CreatePlaying(ExtensionMethods::Get<Ref<Node>>(parameters));
  }

  // Tested after the step above, so that a node just created there is played in this same call. It
  // is played without an id, whereas a container needs SoundId to pick its entry.
  if (handle.Playing()) return _soundNodesService.Play(GraphOn(handle.Playing()), parameters);
  return _soundNodesService.Play(container, handle.SoundId(), parameters);
}

bool SoundContainersService::TryToPlay(const SoundGetter& handle, const ValueList& parameters) {
  return TryToPlay(handle, nullptr, parameters);
}

// True says that the handle was not empty, not that a sound started: the sources from Play are
// dropped.
bool SoundContainersService::TryToPlay(const SoundGetter& handle, const Ref<Node>& owner,
                                       const ValueList& parameters) {
  if (handle.IsEmpty()) return false;
  Play(handle, owner, parameters);
  return true;
}

void SoundContainersService::UpdateParameter(const SoundGetter& handle,
                                             const ValueList& parameters) {
  UpdateParameter(handle, nullptr, parameters);
}

void SoundContainersService::UpdateParameter(const SoundGetter& handle, const Ref<Node>& owner,
                                             const ValueList& parameters) {
  if (handle.IsEmpty()) return;

  if (const auto playing = GraphOn(handle.Playing())) {
    playing->UpdateParameter(parameters);
  } else if (const auto container = GetContainer(handle, owner)) {
    container->UpdateParameter(handle.SoundId(), parameters);
  }
}

bool SoundContainersService::TryToUpdateParameter(const SoundGetter& handle,
                                                  const ValueList& parameters) {
  UpdateParameter(handle, parameters);
  return !handle.IsEmpty();
}

void SoundContainersService::Stop(const SoundGetter& handle, const Ref<Node>& owner) {
  // The container is told to stop only if there was no playing node to destroy.
  if (handle.IsEmpty() || handle.TryToDestroyPlaying()) return;
  if (const auto container = GetContainer(handle, owner)) container->Stop(handle.SoundId(), {});
}

bool SoundContainersService::TryToStop(const SoundGetter& handle) {
  Stop(handle);
  return true;
}

Ref<SoundNodeBase> SoundContainersService::GetContainer(const SoundGetter& handle,
                                                        const Ref<Node>& owner) {
  // A container already in the handle is returned whatever the owner, so the owner counts only for
  // the call that loads it. A failed load stores nothing, and the next call tries again.
  if (!handle.Container()) {
    const auto loaded = ResourcesLoaderService::Load<SoundNodeBase>(handle.FullPath());
    if (loaded) handle.SetContainer(owner, &loaded->GetNode());
  }
  return GraphOn(handle.Container());
}

}  // namespace vantor
