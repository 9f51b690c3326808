/*
 * Finds events by id and keeps one playing copy for each entry. A copy is instantiated from the
 * entry's template, receives parameter changes while it exists, and is destroyed when the entry
 * stops. The lookup map is built from the list on first use and points into it, so the list must
 * not be resized afterwards.
 */
#include "audio/graph/sound_nodes_container.h"

#include <utility>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/typed_reads.h"

namespace vantor {

VANTOR_CONTENT_TYPE(SoundNodesContainer);

const Ref<SoundNodePlay>& SoundNodeSetting::CreatePlaying(const Ref<Node>& parent) {
  // A copy already held would be replaced without being stopped, so call this only when Playing()
  // is empty.
  _playing = Instantiate(_soundEvent, {parent});
  _playing->GetNode().SetName("(SoundContainer)" + _soundEvent->GetNode().Name());
  _playing->GetNode().SetLocalPosition({});
  return _playing;
}

void SoundNodeSetting::UpdateParameter(const ValueList& parameters) const {
  if (_playing) _playing->UpdateParameter(parameters);
}

void SoundNodeSetting::Stop(const ValueList& parameters) {
  // The member is emptied first, so a second stop finds nothing to do and the next play needs a
  // new copy.
  const Ref<SoundNodePlay> playing = std::exchange(_playing, nullptr);
  if (!playing) return;
  playing->Stop(parameters);
  Destroy(&playing->GetNode());
}

void SoundNodeSetting::Describe(Fields& fields) {
  fields("id", _id);
  fields("soundEvent", _soundEvent);
}

const std::unordered_map<std::string, SoundNodeSetting*>& SoundNodesContainer::Settings() {
  // Emptiness stands for "not built yet", so entries added after the first lookup would not be
  // found.
  if (_settings.empty()) {
    for (SoundNodeSetting& setting : _settingsList) _settings[setting.Id()] = &setting;
  }
  return _settings;
}

SoundNodeSetting* SoundNodesContainer::Find(const std::string& id) {
  // Goes through Settings() so that the map is built before the member is read below.
  const auto found = Settings().find(id);
  return found == _settings.end() ? nullptr : found->second;
}

void SoundNodesContainer::UpdateParameter(const ValueList& parameters) {
  // The parameters go on whole, so the text that picks the entry is also the one its curve nodes
  // compare with their own id. To name the two separately, use the overload that takes an id.
  UpdateParameter(ExtensionMethods::Str(parameters), parameters);
}

void SoundNodesContainer::UpdateParameter(const std::string& id, const ValueList& parameters) {
  if (const SoundNodeSetting* setting = FindOrReport(id)) setting->UpdateParameter(parameters);
}

void SoundNodesContainer::Stop(const ValueList& parameters) {
  // Stops every entry, and runs on destruction too, through the base's HandleDestroy.
  for (SoundNodeSetting& setting : _settingsList) setting.Stop(parameters);
}

void SoundNodesContainer::Stop(const std::string& soundId, const ValueList& parameters) {
  if (SoundNodeSetting* setting = FindOrReport(soundId)) setting->Stop(parameters);
}

void SoundNodesContainer::Describe(Fields& fields) {
  SoundNodeBase::Describe(fields);
  fields("settingsList", _settingsList);
}

SoundNodeSetting* SoundNodesContainer::FindOrReport(const std::string& id) {
  SoundNodeSetting* setting = Find(id);
  if (!setting) Log::Error(Format("{0} event '{1}' is not found!", GetNode().Name(), id));
  return setting;
}

}  // namespace vantor
