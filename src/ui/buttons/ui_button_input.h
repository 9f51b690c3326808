/*
 * Defines the keys an on-screen button can stand for and the button that reports them. OnDown and
 * OnUp both go through SetPressed, which records the state and raises OnButtonAction, so other
 * code can either listen or poll IsPressed.
 */
#pragma once

#include "ui/buttons/ui_button_base.h"

namespace vantor {

class EventTrigger;
struct PointerEvent;

// Names without a number count on from the one before: Fire1 is 0, Space is 21, F9 is 109. A name
// put in the middle shifts those after it up to the next explicit number, and the list below needs
// it as well.
enum class ButtonKey {
  None = -1,
  Fire1,
  Fire2,
  Jump,
  Sit,
  Use,
  SwitchCamera,
  Tab,
  Cancel,
  Grenade,
  Turret,
  LightItems,
  DropWeapon,
  WeaponSlot0,
  WeaponSlot1,
  LeftArrow,
  RightArrow,
  Return,
  Reload,
  Cursor,
  Sprint,
  Walk,
  Space,
  Inventory = 51,
  F1 = 101,
  F8 = 108,
  F9,
  F10,
  F11
};
VANTOR_ENUM(ButtonKey, None, Fire1, Fire2, Jump, Sit, Use, SwitchCamera, Tab, Cancel, Grenade,
            Turret, LightItems, DropWeapon, WeaponSlot0, WeaponSlot1, LeftArrow, RightArrow, Return,
            Reload, Cursor, Sprint, Walk, Space, Inventory, F1, F8, F9, F10, F11);

// An on-screen button that stands for a key, and reports going down and coming up.
class UIButtonInput : public UIButtonBase {
 public:
  // True for going down and false for coming up, then the key this button stands for.
  Event<bool, ButtonKey> OnButtonAction;

  void Init() override;
  void OnDown(const PointerEvent&) { SetPressed(true); }
  void OnUp(const PointerEvent&) { SetPressed(false); }
  bool IsPressed() const { return _pressed; }

  void Describe(Fields& fields) override;

 private:
  void SetPressed(bool pressed);

  ButtonKey _buttonKey = ButtonKey::None;
  Ref<EventTrigger> _trigger;
  bool _pressed = false;

  Subscriptions _subscriptions;
};

}  // namespace vantor
