/*
 * Checks on the mixed audio output that a toggle with a click sound is heard when it goes on and
 * is silent when it goes off.
 */
#include "audio/audio_fixture.h"
#include "engine/canvas/controls/toggle.h"
#include "ui/windows/ui_base.h"

namespace vantor {
namespace {

using ClickSounds = AudioFixture;

TEST_F(ClickSounds, AToggleSoundsOnlyWhenItGoesOn) {
  Start();
  UIBase::SoundService = &*sounds;
  const auto toggle =
      harness
          .Spawn(
              R"({"components": {"Toggle": {}, "UIToggleClickSound": {"soundOnButtonClick": 2}}})")
          ->GetComponent<Toggle>();
  harness.RunFrames();

  for (const bool on : {true, false, true}) {
    toggle->SetOn(on);
    EXPECT_EQ(MixProbe(harness, 0.05f).Level() > kAudible, on);
    // Lets the sound die away, or the next probe could still hear it.
    harness.RunSeconds(0.3f);
  }
  EXPECT_TRUE(harness.Logged().Errors().empty());
}

}  // namespace
}  // namespace vantor
