#pragma once

#include "engine/core/ref.h"
#include "engine/core/value.h"
#include "foundations/types/ui_item_type.h"

namespace vantor {

class RectTransform;

// A repeated element of a screen, copied from a template: a card, a row, a swatch.
class IUIItem {
 public:
  virtual ~IUIItem() = default;

  virtual void Initialize(const ValueList& parameters) = 0;
  virtual void DestroySelf() = 0;
  virtual UIItemType ItemType() const = 0;
};

// An item that holds others.
class IUIItemRect : public IUIItem {
 public:
  virtual Ref<RectTransform> Rect() const = 0;
};

}  // namespace vantor
