#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/static_slot.h"
#include "engine/core/value.h"
#include "foundations/types/page.h"

namespace vantor {

class Window;
class WindowPresenter;

// What windows, controls and the page router need of the service that opens pages.
class IWindowsService {
 public:
  virtual ~IWindowsService() = default;

  // For controls that nobody hands it to. WindowPresenter::Construct fills it.
  static inline StaticSlot<IWindowsService> Instance;

  virtual Page CurrentPage() const = 0;
  virtual void OnRequestPage(Page page, const ValueList& parameters = {}) = 0;
  // Switches the interface's input on or off; off for `time` seconds only, when that is above 0.
  virtual void SetInputState(bool state, float time, const std::string& debugKey) = 0;
  virtual void OnUnpause() = 0;

  // The router answers these two.
  void HidePage(WindowPresenter& presenter, const Ref<Window>& window) {
    OnPageHide.Raise(presenter, window);
  }
  Event<WindowPresenter&, const Ref<Window>&> OnPageHide;
  void OnDisableUI() { OnUIDisabled.Raise(); }
  Event<> OnUIDisabled;

  // Relays from a control of one window to the presenter of another.
  virtual void OnDragStarted(const std::string& key) = 0;
  virtual void OnDrag(const std::string& key) = 0;
  void OnScrollToNext() { ScrollToNext.Raise(); }
  Event<> ScrollToNext;
  void OnScrollToPre() { ScrollToPre.Raise(); }
  Event<> ScrollToPre;
  void PinClick_(int32_t index) { PinClick.Raise(index); }
  Event<int32_t> PinClick;
};

}  // namespace vantor
