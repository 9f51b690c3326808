/*
 * Gates a sound by time and then by chance, draws its number and hands that to the sounds service
 * with the position and delay.
 */
#include "audio/table/sound_positioner.h"

#include "audio/sounds_service.h"
#include "audio/table/no_repeat_pick.h"
#include "engine/content/content.h"

namespace vantor {

void SoundPositioner::Play(ISounds& sounds, Vec3 position) {
  if (Time::Now() - _lastPlayTime < _offset) return;
  // Stored before the chance is drawn, so an attempt that stays silent also starts the wait.
  _lastPlayTime = Time::Now();
  if (Random::Global().Range(0.0f, 1.0f) > _probability) return;

  if (const auto id = PickWithoutRepeats(_randomSounds, _uniqueRandomElementsCount, _denySounds)) {
    sounds.Play(*id, {position, _delay});
  }
}

void SoundPositioner::Describe(Fields& fields) {
  fields("name", _name);
  fields("uniqueRandomElementsCount", _uniqueRandomElementsCount);
  fields("randomSounds", _randomSounds);
  fields("target", _target);
  fields("delay", _delay);
  fields("offset", _offset);
  fields("probability", _probability);
}

}  // namespace vantor
