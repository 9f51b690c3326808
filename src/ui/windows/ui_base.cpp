/*
 * Fills the services shared by the interface components, finds each component's rectangle and runs
 * delayed actions on the tween service. Construct() has to come before DelayedAction(), which uses
 * that service.
 */
#include "ui/windows/ui_base.h"

#include "audio/sounds_service.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"
#include "foundations/extensions/service_extensions.h"
#include "ui/colors/color_scheme_config.h"
#include "ui/tweens/tween_api.h"

namespace vantor {

using ServiceExtensions::ThrowIfNull;

void UIBase::Construct(const std::shared_ptr<ColorSchemeConfig>& colorScheme,
                       const Ref<SoundsService>& soundsService,
                       const Ref<vantor::TweenAPI>& tweenAPI) {
  // The slots are filled in turn, so a null argument stops the call with the earlier ones already
  // set.
  ColorScheme = ThrowIfNull(colorScheme).get();
  SoundService = ThrowIfNull(soundsService);
  TweenAPI = ThrowIfNull(tweenAPI);
}

void UIBase::Init() {
  // Sets the flag and tests its old value in one step, so repeated calls return here.
  if (std::exchange(_inited, true)) return;
  _rectTransform = GetNode().GetComponent<RectTransform>();
}

void UIBase::DelayedAction(float delay, std::function<void()> action) {
  const std::string sequence = TweenAPI->CreateSequence(std::nullopt, -1);
  TweenAPI->AppendInterval(sequence, delay);
  // The sequence holds nothing but the interval, so its completion marks the end of the delay. An
  // empty action is skipped.
  TweenAPI->OnComplete(sequence, [self = Ref(this), action = std::move(action)] {
    if (self && action) action();
  });
}

void UIBase::Describe(Fields& fields) { fields("dataTutorialId", _dataTutorialId); }

}  // namespace vantor
