#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vantor {

class Fields;
class ISounds;

// Plays one of several sounds at a place, by chance and not too often.
class SoundPositioner {
 public:
  int32_t Target() const { return _target; }
  float Delay() const { return _delay; }

  void Play(ISounds& sounds, Vec3 position);

  void Describe(Fields& fields);

 private:
  std::string _name;
  int32_t _uniqueRandomElementsCount = 1;
  std::vector<int32_t> _randomSounds;
  int32_t _target = 0;
  float _delay = 0;
  // The least game time between two attempts.
  float _offset = 0.25f;
  float _probability = 1;

  double _lastPlayTime = 0;
  std::vector<int32_t> _denySounds;
};

}  // namespace vantor
