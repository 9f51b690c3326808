/*
 * Carries out what SoundEventPlayer components announce through their static events. A player that
 * is created or played before the data has loaded goes on a waiting list, which DataLoadedHandler
 * plays through. Play stores the resulting sources in the player, and DestroyedHandler takes them
 * from there to fade them out after the player has gone.
 */
#include "audio/sound_events_provider.h"

#include <utility>

#include "audio/sound_containers_service.h"
#include "audio/sound_event_player.h"
#include "engine/scene/node.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/statics/coroutines.h"
#include "services/saves/data_service.h"

namespace vantor {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

SoundEventsProvider::SoundEventsProvider(DataService& dataService, Ref<Coroutines> coroutines,
                                         SoundContainersService& soundContainersService)
    : _dataService(dataService),
      _coroutines(ThrowIfNull(coroutines)),
      _soundContainersService(soundContainersService) {
  _subscriptions += _dataService.OnDataLoaded.Add(this, &SoundEventsProvider::DataLoadedHandler);
  _subscriptions +=
      SoundEventPlayer::OnSoundEventCreated.Add(this, &SoundEventsProvider::CreatedHandler);
  _subscriptions +=
      SoundEventPlayer::OnSoundEventDestroyed.Add(this, &SoundEventsProvider::DestroyedHandler);
  _subscriptions += SoundEventPlayer::OnSoundEventPlayed.Add(this, &SoundEventsProvider::TryToPlay);
  _subscriptions +=
      SoundEventPlayer::OnSoundEventStopped.Add(this, &SoundEventsProvider::StoppedHandler);
}

void SoundEventsProvider::DataLoadedHandler() {
  // The member is emptied before the loop, so nothing that happens during a Play can change the
  // list being walked.
  for (const Ref<SoundEventPlayer>& player : std::exchange(_waitForPlaying, {})) {
    // DestroyedHandler does not touch the waiting list, so a player may have gone by now.
    if (player) Play(*player);
  }
}

void SoundEventsProvider::CreatedHandler(SoundEventPlayer& player) {
  _items.push_back(&player);
  TryToPlay(player);
}

void SoundEventsProvider::StoppedHandler(SoundEventPlayer& player) {
  // The node is the owner here as it is in Play, in case the container still has to be loaded.
  _soundContainersService.Stop(player.SoundGetter1(), &player.GetNode());
}

void SoundEventsProvider::DestroyedHandler(SoundEventPlayer& player) {
  std::erase(_items, &player);
  if (!player.Sources() || !_coroutines) return;

  // The event's nodes are about to be destroyed, and would stop the sources at once.
  const auto fading = std::make_shared<std::vector<HeldSource>>();
  // The fade shares this new list, which therefore outlives both the handler and the player.
  for (const HeldSource& source : *player.Sources()) fading->push_back(source.TakeOver());
  // Each list is a sender of its own, so that no fade cuts off another.
  _coroutines->StartStaticCoroutine(fading.get(), SoundEventPlayer::FadeOut(kFadeSeconds, fading));
}

bool SoundEventsProvider::TryToPlay(SoundEventPlayer& player) {
  if (!_dataService.LoadingComplete()) {
    _waitForPlaying.push_back(&player);
    return false;
  }
  Play(player);
  return true;
}

void SoundEventsProvider::Play(SoundEventPlayer& player) {
  const Ref<Node> node = &player.GetNode();
  // The new list replaces the player's earlier one, so a later fade covers the sources of the
  // latest play.
  player.SetSources(
      _soundContainersService.Play(player.SoundGetter1(), node, {node->Position(), node}));
}

}  // namespace vantor
