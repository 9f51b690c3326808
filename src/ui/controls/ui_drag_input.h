#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace vantor {

class EventTrigger;
class IWindowsService;
struct PointerEvent;

// Reports the drags on an area to the windows service, under a key that names the area.
class UIDragInput : public Component {
 public:
  void Construct(const Ref<IWindowsService>& windowsService);
  void OnDrag(const PointerEvent& event);

  void Describe(Fields& fields) override;

 private:
  void OnUp(const PointerEvent&) { _isSameTap = false; }

  Ref<IWindowsService> _windowsService;
  Ref<EventTrigger> _trigger;
  std::string _key;
  // The start of this touch's drag has been reported.
  bool _isSameTap = false;

  Subscriptions _subscriptions;
};

}  // namespace vantor
