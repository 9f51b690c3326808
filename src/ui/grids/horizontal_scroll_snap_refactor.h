#pragma once

#include <vector>

#include "engine/canvas/input/pointer_handlers.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundations/types/sound_getter.h"

namespace vantor {

class IWindowsService;
class RectTransform;
class ScrollView;
class SoundContainersService;

// Makes the content of the scroll view on its node a row of pages one picture wide, and brings it
// to rest on one. Going past either end asks the windows service for the neighbouring group.
class HorizontalScrollSnapRefactor : public Component, public IDragHandler {
 public:
  void Construct(const Ref<SoundContainersService>& soundContainersService,
                 const Ref<IWindowsService>& windowsService);

  // Lays the pages out over the next frames, as soon as there are any, and then goes to that one.
  void Init(int32_t scrollToPage, bool immediatelyScroll);

  void ScrollToScreen(int32_t screenNumber, bool imediatlyScroll);
  void NextScreen() { GlideIfThere(CurrentScreen() + 1); }
  void PreviousScreen() { GlideIfThere(CurrentScreen() - 1); }

  // The page on show, judged from where the content is now.
  int32_t CurrentScreen() const;
  void UpdateBullet();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  void HandleDestroy() override;

 private:
  void HandleUpdate() override;

  // From the page at the last drag's start or end.
  void NextScreenCommand() { GlideIfThere(_currentScreen + 1); }
  void PrevScreenCommand() { GlideIfThere(_currentScreen - 1); }
  void CallEventChangePage(bool isNext);

  ScrollView& Scroll() const;
  RectTransform& PagesParent() const;
  Task<> LayOut(int32_t scrollToPage, bool immediatelyScroll);
  void DistributePages();
  void MeasurePages();
  void WireButtons();

  void GlideIfThere(int32_t page);
  void GlideTo(Vec3 position);
  bool IsFastSwipe(float travel) const;
  void SettleOnNearest(float travel);

  Ref<SoundContainersService> _soundContainersService;
  Ref<IWindowsService> _windowsService;

  int32_t _pages = 2;
  // A swipe is fast when it goes further than the threshold within that many frames.
  int32_t _fastSwipeTarget = 30;
  int32_t _fastSwipeThreshold = 100;
  bool _useFastSwipe = true;
  // The local position of the pages' parent that shows each page.
  std::vector<Vec3> _positions;
  Ref<Node> _nextButton;
  Ref<Node> _prevButton;
  int32_t _currentScreen = 0;
  SoundGetter _soundOnSwipe;

  bool _inited = false;
  // From the first page to the last.
  int32_t _containerSize = 0;
  bool _lerp = false;
  Vec3 _lerpTarget;
  bool _startDrag = true;
  Vec3 _startPosition;
  bool _fastSwipeTimer = false;
  int32_t _fastSwipeCounter = 0;

  Subscriptions _buttonClicks;
  TaskScope _layout;
};

}  // namespace vantor
