/*
 * Implements what the nodes share: a source list that may be null until it is needed, stopping,
 * and the forwarding of parameters. By default the overloads with an id drop it and call the plain
 * ones. A simple node passes parameter changes on to its output, but not a stop.
 */
#include "audio/graph/sound_node_base.h"

#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(SoundNodeSource);

void SoundNodeBase::ClearSorces() {
  if (!_sources) _sources = std::make_shared<std::vector<HeldSource>>();
  // The list is shared, so emptying it in place empties it for every holder.
  _sources->clear();
}

void SoundNodeBase::UpdateParameter(const std::string&, const ValueList& parameters) {
  UpdateParameter(parameters);
}

void SoundNodeBase::Stop(const ValueList&) {
  for (const Ref<AudioSource>& source : LiveSources(_sources)) source->Stop();
  if (_sources) _sources->clear();
}

void SoundNodeBase::Stop(const std::string&, const ValueList& parameters) { Stop(parameters); }

void SoundNodeBase::Describe(Fields& fields) {
  fields.Operation("Stop", [this] { Stop({}); });
}

void SoundNodeSource::AddSource(const Ref<AudioSource>& source) {
  if (!source) return;
  // Called only to make the list; one that exists keeps its earlier sources.
  if (!_sources) ClearSorces();

  source->SetLoop(false);
  source->Play();
  _sources->emplace_back(source);
}

void SoundNodeSource::Describe(Fields& fields) {
  SoundNodeBase::Describe(fields);
  fields("soundId", _soundId);
}

void SoundNodeSimple::UpdateParameter(const ValueList& parameters) {
  if (_output) _output->UpdateParameter(parameters);
}

void SoundNodeSimple::Describe(Fields& fields) {
  SoundNodeBase::Describe(fields);
  fields("output", _output);
}

}  // namespace vantor
