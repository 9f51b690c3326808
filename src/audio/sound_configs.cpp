/*
 * Registers three config types with the content system and gives each a Describe that pairs text
 * keys with its fields. A key is a string of its own, so renaming a member does not rename its
 * key.
 */
#include "audio/sound_configs.h"

#include "engine/audio/audio_mixer.h"
#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(UIClipsConfig);
VANTOR_CONTENT_TYPE(SoundsCommonConfig);
VANTOR_CONTENT_TYPE(SoundsConfig);

// SoundOnButtonClick starts at 12, while the other integer ids start at -1, which
// SoundsService::PlaySound skips.
void UIClipsConfig::Describe(Fields& fields) {
  fields("ArrowCrossSound", ArrowCrossSound);
  fields("NewCarGotSound", NewCarGotSound);
  fields("DefaultGotSound", DefaultGotSound);
  fields("BuySound", BuySound);
  fields("CommonRareSounds", CommonRareSounds);
  fields("LegendRareSounds", LegendRareSounds);
  fields("SoundOnButtonClick", SoundOnButtonClick);
  fields("PlayerSignalSound", PlayerSignalSound);
  fields("VantorSignalSound", VantorSignalSound);
  fields("TrainSignalSound", TrainSignalSound);
  fields("VantorLightSound", VantorLightSound);
}

void SoundsCommonConfig::Describe(Fields& fields) {
  fields("Debug", Debug);
  fields("Sources", Sources);
  fields("Sounds", Sounds);
  fields("Master", Master);
  fields("Path", Path);
}

void SoundsConfig::Describe(Fields& fields) { fields("Settings", Settings); }

}  // namespace vantor
