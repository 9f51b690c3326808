#pragma once

#include <gtest/gtest.h>

#include "audio/sound_configs.h"
#include "audio/sound_containers_service.h"
#include "audio/sound_events_provider.h"
#include "audio/sound_nodes_service.h"
#include "audio/sounds_service.h"
#include "audio/table/sounds.h"
#include "engine/content/content.h"
#include "foundations/statics/coroutines.h"
#include "support/engine_harness.h"
#include "support/mix_probe.h"
#include "support/services/data_harness.h"

namespace vantor {

// The sound services over real player data, on a loopback device.
class AudioFixture : public testing::Test {
 protected:
  // Sound 1 is a second of 440 Hz and sound 2 a twentieth of one of 1000 Hz.
  static constexpr const char* kToneBank =
      R"({"include": "Scene/Sounds", "components": {"Sounds": {"sounds": [
    {"id": 1, "path": "long", "mixer": "unheard of"}, {"id": 2, "path": "short"}, {"id": 1, "path": "short"},
    {"id": 3, "path": "missing"}]}}})";

  // Builds the services; the data takes some frames more.
  void Build(std::string_view bankTemplate = kToneBank) {
    WriteTone(harness, "Sounds/long", 440, 1);
    WriteTone(harness, "Sounds/short", 1000, 0.05f);
    bank = harness.Spawn(bankTemplate)->GetComponent<Sounds>();
    sounds.emplace(bank, Content::Load<UIClipsConfig>(StaticConfig::Path<UIClipsConfig>()),
                   game.Data());
    graphs.emplace(*sounds, ComponentBase::Coroutines());
    handles.emplace(*graphs);
    provider.emplace(game.Data(), ComponentBase::Coroutines(), *handles);
  }

  void AwaitData() {
    ASSERT_TRUE(harness.RunUntil([this] { return game.Data().LoadingComplete(); }));
    harness.RunFrames(2);
  }

  void Start(std::string_view bankTemplate = kToneBank) {
    Build(bankTemplate);
    AwaitData();
  }

  // Once a change has settled.
  MixProbe Listen(float seconds = 0.2f) {
    harness.RunFrames(3);
    return MixProbe(harness, seconds);
  }

  EngineHarness harness{{.sound = SoundMode::Loopback}};
  DataHarness game{harness, DataHarness::Start::Loading};
  Ref<Sounds> bank;
  std::optional<SoundsService> sounds;
  std::optional<SoundNodesService> graphs;
  std::optional<SoundContainersService> handles;
  std::optional<SoundEventsProvider> provider;
};

inline constexpr float kAudible = 0.01f;
inline constexpr float kSilent = 1e-6f;

}  // namespace vantor
