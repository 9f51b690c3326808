#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundations/clamper.h"

namespace vantor {

class AudioMixerGroup;
class AudioSource;

// The source whose settings the sounds of one mixer name are played with.
struct AudioMixerSource {
  // Routes the source to the group.
  void Init() const;
  void Describe(Fields& fields);

  std::string name = "Source";
  std::string mixer = "UI";
  Ref<AudioSource> source;
  std::shared_ptr<AudioMixerGroup> mixerGroup;
};

// The mixer names that an editing tool may offer for a text field.
struct SoundMixerSelectorAttribute {
  std::vector<std::string> mixers;
};

enum class OptionType {
  None = -1,
  Language,
  Subtitles,
  SpeechSound,
  MusicSound,
  CommonSound,
  BattleSound,
  Resolution,
  Quality,
  Gamma,
  Contrast,
  Brightness,
  About,
  FullScreen,
  InterfaceSound,
  MouseSensitivity
};
VANTOR_ENUM(OptionType, None, Language, Subtitles, SpeechSound, MusicSound, CommonSound,
            BattleSound, Resolution, Quality, Gamma, Contrast, Brightness, About, FullScreen,
            InterfaceSound, MouseSensitivity);

// A mixer level that follows an option, through the exposed float of the option's name.
struct MixerSetting {
  void Set(float value) const;
  void Describe(Fields& fields);

  std::string name;
  OptionType parameter = OptionType::None;
  std::vector<std::shared_ptr<AudioMixerGroup>> mixers;
  Clamper decibelsConstraint{-40, 0, 0};
};

}  // namespace vantor
