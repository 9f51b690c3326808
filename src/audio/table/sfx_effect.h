#pragma once

#include <memory>
#include <string>

#include "foundations/statics/resource.h"

namespace vantor {

class AudioClip;

// A row of the sound table: {"id": 12, "path": "click", "mixer": "UI"}.
class SFXEffect : public Resource {
 public:
  const std::string& Mixer() const { return _mixer; }
  // Loaded from below "Sounds/" on first use. A missing one is logged, and tried again next time.
  const std::shared_ptr<AudioClip>& Clip();

  void Describe(Fields& fields) override;

 private:
  std::string _mixer = "none";
  std::string _path;
  std::shared_ptr<AudioClip> _clip;
};

}  // namespace vantor
