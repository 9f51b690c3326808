#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/authored.h"

namespace vantor {

// The master level, and the levels that code may set by name. All are decibels, and -80 or less is
// silence.
class AudioMixer : public Asset {
 public:
  // False for a name that is not exposed.
  bool SetFloat(const std::string& name, float decibels);
  std::optional<float> GetFloat(const std::string& name) const;

  float Gain() const;

  void Describe(Fields& fields) override;

 private:
  std::map<std::string, float> _exposed;
  // The exposed float that is the master's volume.
  std::string _volumeParameter;
};

// A level that a set of sources share, under a mixer's master.
class AudioMixerGroup : public Asset {
 public:
  const std::shared_ptr<AudioMixer>& Mixer() const { return _mixer; }
  // With the master's.
  float Gain() const;

  std::string ToString() const override { return _name; }
  void Describe(Fields& fields) override;

 private:
  std::string _name;
  std::shared_ptr<AudioMixer> _mixer;
  float _volume = 0;
  // An exposed float of the mixer that is added to the volume.
  std::string _volumeParameter;
};

}  // namespace vantor
