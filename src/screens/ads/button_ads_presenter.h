#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace vantor {

class AnalyticsSender;
class DataService;
class GameInformerService;
class ReferenceActionADS;
class ReferencesService;
class UIButtonADS;
class WarningService;
class WindowsService;

// Shows the ad of a watch-ad button and pays its reward. The player's data must have loaded.
class ButtonADSPresenter : public Object {
 public:
  ButtonADSPresenter(const Ref<UIButtonADS>& view, WarningService& warnings,
                     WindowsService& windows, AnalyticsSender& analytics,
                     GameInformerService& informer, ReferencesService& references,
                     DataService& data);

 private:
  void ClickHandler();
  void GrantReward();

  Ref<UIButtonADS> _view;
  WarningService& _warnings;
  WindowsService& _windows;
  AnalyticsSender& _analytics;
  GameInformerService& _informer;
  ReferencesService& _references;
  std::shared_ptr<ReferenceActionADS> _referenceAction;

  Subscription _clicked;
};

}  // namespace vantor
