/*
 * Keeps the enabled listeners in the order of enabling, so when the last one is disabled, the one
 * before it takes over.
 */
#include "engine/audio/audio_listener.h"

#include <vector>

namespace vantor {
namespace {

std::vector<Ref<AudioListener>> enabledListeners;

}  // namespace

VANTOR_CONTENT_TYPE(AudioListener);

Ref<AudioListener> AudioListener::Active() {
  return enabledListeners.empty() ? nullptr : enabledListeners.back();
}

void AudioListener::HandleEnable() { enabledListeners.push_back(this); }

void AudioListener::HandleDisable() { std::erase(enabledListeners, this); }

}  // namespace vantor
