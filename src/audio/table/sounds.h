/*
 * Keeps the data that sounds are played from, and tells listeners when the bank starts. Content
 * fills the fields through Describe, the accessors only read them, and the rows also go to the
 * base container as its resources.
 */
#pragma once

#include <memory>
#include <vector>

#include "audio/table/mixer_settings.h"
#include "audio/table/sfx_effect.h"
#include "foundations/statics/resources_container.h"

namespace vantor {

class AudioMixer;
class DataService;

// The scene's sound bank ("Scene/Sounds"): the sound table, its source templates and the mixer.
class Sounds : public ResourcesContainer {
 public:
  // Null is refused here.
  void Construct(const Ref<DataService>& dataService);

  // This and the accessors below return references into the bank, which must outlive them.
  const std::vector<AudioMixerSource>& Sources() const { return _sources; }
  const std::vector<std::shared_ptr<SFXEffect>>& Table() const { return _sounds; }
  const std::shared_ptr<AudioMixer>& Master() const { return _master; }

  void Describe(Fields& fields) override;

  Event<> OnStarted;

 protected:
  ResourceList GetResources() const override;
  void HandleStart() override;

 private:
  Ref<DataService> _dataService;
  bool _debug = true;
  std::vector<AudioMixerSource> _sources;
  std::vector<std::shared_ptr<SFXEffect>> _sounds;
  std::vector<MixerSetting> _settings;
  std::shared_ptr<AudioMixer> _master;
};

}  // namespace vantor
