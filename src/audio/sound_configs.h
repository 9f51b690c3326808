#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/graph/sound_nodes_container.h"
#include "audio/table/mixer_settings.h"
#include "audio/table/sfx_effect.h"
#include "foundations/static_config.h"
#include "foundations/types/sound_getter.h"

namespace vantor {

class AudioMixer;

// The interface's sounds. A negative id means no sound.
struct UIClipsConfig : StaticConfig {
  void Describe(Fields& fields) override;

  std::string ArrowCrossSound = "roulette";
  std::string NewCarGotSound = "new";
  std::string DefaultGotSound = "money";
  SoundGetter BuySound;
  SoundGetter CommonRareSounds;
  SoundGetter LegendRareSounds;
  int32_t SoundOnButtonClick = 12;
  int32_t PlayerSignalSound = -1;
  int32_t VantorSignalSound = -1;
  int32_t TrainSignalSound = -1;
  int32_t VantorLightSound = -1;
};

// A sound bank as an asset. The game plays from the scene's bank instead.
struct SoundsCommonConfig : StaticConfig {
  void Describe(Fields& fields) override;

  bool Debug = true;
  std::vector<AudioMixerSource> Sources;
  std::vector<std::shared_ptr<SFXEffect>> Sounds;
  std::shared_ptr<AudioMixer> Master;
  std::string Path = "Sounds";
};

// Sound events as an asset. The game plays from containers instead.
struct SoundsConfig : StaticConfig {
  void Describe(Fields& fields) override;

  std::vector<SoundNodeSetting> Settings;
};

}  // namespace vantor
