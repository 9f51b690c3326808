#pragma once

#include "engine/canvas/anchor.h"
#include "engine/canvas/input/pointer_handlers.h"
#include "engine/content/curve.h"
#include "engine/scene/component.h"

namespace vantor {

class HorizontalLayout;
class ScrollView;
class VerticalLayout;

// Runs a scroll view along a curve until a given item is in its middle, as a roulette does.
class DragSnapper : public Component, public IDragHandler {
 public:
  // Setting the count also derives the speed from the roulette speed.
  int32_t ItemCount() const { return _itemCount; }
  void SetItemCount(int32_t count);
  float RouleteSpeed() const { return _speedInterpolation; }
  void SetRouleteSpeed(float speed) { _speedInterpolation = speed; }

  // The position may lie between two items. On an inactive node nothing starts.
  void SetItem(float item);
  void NextItem(int32_t direction);
  // False until the first snap has arrived, and after one that a drag cut short.
  bool EndSnap() const { return !_isSnaping; }

  // By the part of the way travelled, so it is not the item in the middle.
  int32_t GetCurrentIndex() const;

  void OnBeginDrag(const PointerEvent&) override { _snapRoutine.Cancel(); }
  void OnEndDrag(const PointerEvent&) override { _snapRoutine.Cancel(); }
  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override;

 private:
  Task<> Snap(float item);
  float VisibleItems() const;
  float PositionOf(float item) const;

  Ref<ScrollView> _scrollRect;
  Axis _direction = Axis::Horizontal;
  int32_t _itemCount = 1;
  Curve _curve = Curve::Linear(0, 0, 1, 1);
  // Lengths of the whole way in a second.
  float _speed = 8;
  float _speedInterpolation = 8;
  // Accepted in content, to no effect.
  Ref<HorizontalLayout> _horizontalLayoutGroup;
  Ref<VerticalLayout> _verticalLayoutGroup;
  // How many items are in view, unless that is measured.
  float _elementSize = 3.75f;
  bool _automaticElementSize = false;
  // Sends a snap near an end all the way to it.
  bool _useUnknownLogic = true;

  bool _isSnaping = true;
  TaskHandle _snapRoutine;
};

}  // namespace vantor
