/*
 * Gives interface components their common ground: static services and events shared by the whole
 * program, and a rectangle looked up once per component. Construct() fills the services for all
 * instances at once, while Init() prepares a single instance.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/static_slot.h"
#include "engine/scene/component.h"
#include "foundations/types/page.h"

namespace vantor {

class ColorSchemeConfig;
class DataColorVantor;
class RectTransform;
class SoundsService;
class TweenAPI;

// Base of every view and control of the interface.
class UIBase : public Component {
 public:
  static void Construct(const std::shared_ptr<ColorSchemeConfig>& colorScheme,
                        const Ref<SoundsService>& soundsService,
                        const Ref<vantor::TweenAPI>& tweenAPI);

  // Static, so one Construct() call serves every derived class, and a later call replaces the
  // services for all of them.
  static inline StaticSlot<ColorSchemeConfig> ColorScheme;
  static inline StaticSlot<SoundsService> SoundService;
  static inline StaticSlot<vantor::TweenAPI> TweenAPI;

  // Shared by all instances: a handler added here hears each raise, whichever component caused it.
  static inline Event<Page> OnToHangarClicked;
  static inline Event<const std::shared_ptr<DataColorVantor>&> OnColorBought;
  static inline Event<float> OnColorChanged;

  static void ToHangar(Page page) { OnToHangarClicked.Raise(page); }
  static void ColorBought(const std::shared_ptr<DataColorVantor>& color) {
    OnColorBought.Raise(color);
  }
  static void ColorChange(float cost) { OnColorChanged.Raise(cost); }

  // Runs on waking, and may be called before that.
  virtual void Init();
  // Null until Init() has run, and afterwards too if the node has no such component.
  const Ref<RectTransform>& GetRectTransform() const { return _rectTransform; }

  // The action is dropped if this component is destroyed first.
  void DelayedAction(float delay, std::function<void()> action);

  void Describe(Fields& fields) override;

 protected:
  // An override that skips this call must run Init() itself, or the rectangle stays unset.
  void HandleWake() override { Init(); }
  bool IsInited() const { return _inited; }

 private:
  Ref<RectTransform> _rectTransform;
  bool _inited = false;
  std::string _dataTutorialId = "tutorials.main";
};

}  // namespace vantor
