#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace vantor {

class Coroutines;
class DataService;
class SoundContainersService;
class SoundEventPlayer;

// Plays every SoundEventPlayer once the player's data has loaded, and fades it out when it goes.
class SoundEventsProvider : public Object {
 public:
  SoundEventsProvider(DataService& dataService, Ref<Coroutines> coroutines,
                      SoundContainersService& soundContainersService);

  void Dispose() { _subscriptions.Clear(); }

 private:
  void DataLoadedHandler();
  void CreatedHandler(SoundEventPlayer& player);
  void StoppedHandler(SoundEventPlayer& player);
  void DestroyedHandler(SoundEventPlayer& player);

  // False when the player has to wait for the data.
  bool TryToPlay(SoundEventPlayer& player);
  void Play(SoundEventPlayer& player);

  DataService& _dataService;
  Ref<Coroutines> _coroutines;
  SoundContainersService& _soundContainersService;

  std::vector<Ref<SoundEventPlayer>> _items;
  std::vector<Ref<SoundEventPlayer>> _waitForPlaying;

  Subscriptions _subscriptions;
};

}  // namespace vantor
