#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundations/types/authored_event.h"
#include "foundations/types/reference_type.h"
#include "foundations/types/sound_getter.h"

namespace vantor {

// A button of a message box. Its click asks whoever plays sounds for the button's sound.
class MessageButton {
 public:
  static inline Event<const SoundGetter&> OnSoundPlayed;

  MessageButton();
  MessageButton(std::string text, SoundGetter sound, Color colorBG, Color labelTextColor,
                std::string icon);
  MessageButton(const MessageButton&) = delete;
  MessageButton& operator=(const MessageButton&) = delete;

  const SoundGetter& Sound() const { return _sound; }
  OnVoidEvent& OnClick() { return _onClick; }
  void OnClickReaction() const { OnSoundPlayed.Raise(_sound); }

  void Describe(Fields& fields);

  Color ColorBG = {0, 1, 0, 1};
  Color LabelTextColor = kWhite;
  std::string Icon;
  std::string Text = "message.compensation.button";

 private:
  SoundGetter _sound{"ui", "ui_button_click"};
  OnVoidEvent _onClick;
};

// An amount of one definition that a message box hands out.
struct MessageReward {
  void Describe(Fields& fields);

  ReferenceType resourceType = ReferenceType::LootBoxes;
  std::string resourceId = "lootboxes.3";
  double amount = 6;
};

// Describes a message box. The title, the message and the buttons' texts are translation keys.
class MessageBoxParams {
 public:
  MessageBoxParams();
  MessageBoxParams(std::string title, std::string message, std::string icon,
                   const std::vector<std::string>& buttonTexts, OnVoidEvent onClose,
                   SoundGetter soundOpen, SoundGetter soundClose, float showTime);

  const std::string& Title() const { return _title; }
  const std::vector<MessageReward>& Rewards() const { return _rewards; }
  OnVoidEvent& OnCloseEvent() { return _onCloseEvent; }
  const SoundGetter& SoundOpen() const { return _soundOpen; }
  const SoundGetter& SoundClose() const { return _soundClose; }

  void Describe(Fields& fields);

  float ShowTime = 5;
  std::string Message = "message.compensation.message";
  std::string MessageIcon;
  std::vector<std::shared_ptr<MessageButton>> Buttons;

 private:
  std::string _title = "message.compensation.title";
  std::vector<MessageReward> _rewards = {MessageReward()};
  OnVoidEvent _onCloseEvent;
  SoundGetter _soundOpen;
  SoundGetter _soundClose;
};

}  // namespace vantor
