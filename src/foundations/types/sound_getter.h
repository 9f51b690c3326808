#pragma once

#include <string>

#include "engine/core/value.h"

namespace vantor {

class Fields;
class Node;

// Names a sound event, as an entry of a container or by a template of its own, and remembers what
// playing it has loaded. Hold it by value; the default one is empty and stands for "no sound".
// Authored as {"containerPath": "ui", "soundId": "ui_button_click"}.
class SoundGetter {
 public:
  SoundGetter() = default;
  explicit SoundGetter(Ref<Node> soundEvent);
  SoundGetter(std::string containerPath, std::string soundId);
  // A missing key gives an empty value rather than the default.
  explicit SoundGetter(const DictionaryPtr& dictionary);

  std::string FullPath() const { return _pathToContainers + _containerPath; }
  const std::string& SoundId() const { return _soundId; }
  const Ref<Node>& SoundEvent() const { return _soundEvent; }
  bool IsEmpty() const;
  std::string ToString() const { return FullPath() + "=>" + _soundId; }

  // What is loaded is a cache and no part of the handle's value, so all of these are const.
  const Ref<Node>& Container() const { return _container; }
  // With an owner the handle gets a copy under it; without, it shares the template.
  void SetContainer(const Ref<Node>& owner, const Ref<Node>& container) const;
  const Ref<Node>& Playing() const { return _playing; }
  void CreatePlaying(const Ref<Node>& parent) const;
  // Stops and destroys the live copy of the handle's own event; false when there is none.
  bool TryToDestroyPlaying() const;

  DictionaryPtr Serialize() const;
  void Describe(Fields& fields);

 private:
  std::string _pathToContainers = "Sounds/Containers/";
  std::string _containerPath = "sounds.containers.main";
  std::string _soundId;
  bool _debug = false;
  Ref<Node> _soundEvent;

  mutable Ref<Node> _playing;
  mutable Ref<Node> _container;
};

}  // namespace vantor
