/*
 * Loads a sound's clip when it is first asked for.
 */
#include "audio/table/sfx_effect.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundations/resources_loader_service.h"

namespace vantor {

// The reference is to the cached field, so it can be null and is valid only while this row lives.
const std::shared_ptr<AudioClip>& SFXEffect::Clip() {
  if (!_clip) _clip = ResourcesLoaderService::Load<AudioClip>("Sounds/" + _path);
  if (!_clip) Log::Error(Format("Sound {0} has no clip at 'Sounds/{1}'", ID(), _path));
  return _clip;
}

void SFXEffect::Describe(Fields& fields) {
  Resource::Describe(fields);
  fields("mixer", _mixer);
  fields("path", _path);
}

}  // namespace vantor
