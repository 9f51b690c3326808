/*
 * Builds message boxes and their buttons and lists the fields that content may set. Both box
 * constructors make their buttons through MakePlainButton, and each button wires its own click to
 * OnClickReaction, which raises the shared OnSoundPlayed. The events are described as unstored.
 */
#include "foundations/types/message_box_params.h"

#include <utility>

namespace vantor {
namespace {

// The default SoundGetter has no sound id and no event, so a click still raises OnSoundPlayed, but
// with an empty sound.
std::shared_ptr<MessageButton> MakePlainButton(std::string text) {
  return std::make_shared<MessageButton>(std::move(text), SoundGetter(), kTransparent, kTransparent,
                                         "");
}

}  // namespace

// The handler is bound to this object's address, which is why the class cannot be copied.
MessageButton::MessageButton() { _onClick.Add(this, &MessageButton::OnClickReaction).Detach(); }

// Delegating to the default constructor wires the click; the members are assigned in the body
// because a delegating constructor takes no other initialisers.
MessageButton::MessageButton(std::string text, SoundGetter sound, Color colorBG,
                             Color labelTextColor, std::string icon)
    : MessageButton() {
  Text = std::move(text);
  _sound = std::move(sound);
  ColorBG = colorBG;
  LabelTextColor = labelTextColor;
  Icon = std::move(icon);
}

void MessageButton::Describe(Fields& fields) {
  fields("colorBG", ColorBG);
  fields("labelTextColor", LabelTextColor);
  fields("icon", Icon);
  fields("text", Text);
  fields("sound", _sound);
  fields.Unstored("onClick", _onClick);
}

void MessageReward::Describe(Fields& fields) {
  fields("resourceType", resourceType);
  fields("resourceId", resourceId);
  fields("amount", amount);
}

MessageBoxParams::MessageBoxParams() : Buttons{MakePlainButton("message.compensation.button")} {}

MessageBoxParams::MessageBoxParams(std::string title, std::string message, std::string icon,
                                   const std::vector<std::string>& buttonTexts, OnVoidEvent onClose,
                                   SoundGetter soundOpen, SoundGetter soundClose, float showTime)
    : ShowTime(showTime),
      Message(std::move(message)),
      MessageIcon(std::move(icon)),
      _title(std::move(title)),
      _onCloseEvent(std::move(onClose)),
      _soundOpen(std::move(soundOpen)),
      _soundClose(std::move(soundClose)) {
  // An empty list leaves the box without buttons. The rewards are no parameter, so they keep the
  // default entry.
  for (const std::string& text : buttonTexts) Buttons.push_back(MakePlainButton(text));
}

void MessageBoxParams::Describe(Fields& fields) {
  fields("showTime", ShowTime);
  fields("title", _title);
  fields("message", Message);
  fields("messageIcon", MessageIcon);
  fields("buttons", Buttons);
  fields("rewards", _rewards);
  fields.Unstored("onCloseEvent", _onCloseEvent);
  fields("soundOpen", _soundOpen);
  fields("soundClose", _soundClose);
}

}  // namespace vantor
