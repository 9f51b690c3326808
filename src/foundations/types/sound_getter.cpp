/*
 * Holds the name of a sound, either a container path with an id or an event template, and manages
 * the nodes loaded for it. CreatePlaying makes the live copy and TryToDestroyPlaying ends it; both
 * work on the mutable cache, which is neither serialized nor described.
 */
#include "foundations/types/sound_getter.h"

#include <utility>

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/typed_reads.h"

namespace vantor {

using ExtensionsBase::Extract;

SoundGetter::SoundGetter(Ref<Node> soundEvent) : _soundEvent(std::move(soundEvent)) {}

SoundGetter::SoundGetter(std::string containerPath, std::string soundId)
    : _containerPath(std::move(containerPath)), _soundId(std::move(soundId)) {}

SoundGetter::SoundGetter(const DictionaryPtr& dictionary)
    : _containerPath(Extract<std::string>(dictionary, "container")),
      _soundId(Extract<std::string>(dictionary, "soundId")),
      _soundEvent(Extract<Ref<Node>>(dictionary, "soundEvent")) {}

bool SoundGetter::IsEmpty() const {
  // An event template is enough by itself; otherwise both names are needed. The default handle has
  // a container path but no id, so it is empty.
  return !_soundEvent && (_soundId.empty() || _containerPath.empty());
}

void SoundGetter::SetContainer(const Ref<Node>& owner, const Ref<Node>& container) const {
  // With an owner, container must not be null, since its position is read for the copy.
  _container = owner ? Instantiate(container, {owner, container->Position()}) : container;
}

void SoundGetter::CreatePlaying(const Ref<Node>& parent) const {
  // One live copy per handle: a second call keeps the first and ignores the new parent. The
  // template must be set, as its name is read below.
  if (_playing) return;
  _playing = Instantiate(_soundEvent);
  _playing->SetName("(SoundGetter)" + _soundEvent->Name());
  _playing->SetParent(parent);
}

bool SoundGetter::TryToDestroyPlaying() const {
  // The cache is cleared before Stop runs, so a nested call finds nothing left to destroy.
  const Ref<Node> playing = std::exchange(_playing, nullptr);
  if (!playing) return false;

  // Every node of a sound graph offers this operation.
  playing->Invoke("Stop");
  Destroy(playing);
  return true;
}

DictionaryPtr SoundGetter::Serialize() const {
  // These keys must match the dictionary constructor. Describe differs: it uses "containerPath".
  return MakeDictionary(
      {{"container", _containerPath}, {"soundId", _soundId}, {"soundEvent", _soundEvent}});
}

void SoundGetter::Describe(Fields& fields) {
  fields("pathToContainers", _pathToContainers);
  fields("containerPath", _containerPath);
  fields("soundId", _soundId);
  fields("debug", _debug);
  fields("soundEvent", _soundEvent);
}

}  // namespace vantor
