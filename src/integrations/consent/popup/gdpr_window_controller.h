#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace vantor {

class Button;
class CanvasGroup;
class EventSystem;
class Font;
class HeaderBlockController;
class HindiBlockController;
class Label;
class Sprite;

// What the popup shows.
struct GDPRWindowContents {
  std::string headerText;
  std::string mainText;
  std::string termsButton;
  std::string privacyButton;
  std::string linkTerms;
  std::string linkPrivacy;
  std::string accept;
  bool isHindi = false;
  bool goesOverflow = false;
  bool isThai = false;
  bool isArabic = false;
  std::string companyName;
  std::shared_ptr<Sprite> companyLogo;
  std::shared_ptr<Sprite> topImage;
};

// The popup that asks the player to accept the terms of use and the privacy policy. It has no way
// to decline, since the game cannot be played without.
class GDPRWindowController : public Component {
 public:
  static std::string ToOneLine(const std::string& input);

  // The callback runs once, with whether the player accepted; also if the popup is destroyed.
  void Initialize(std::function<void(bool)> onClose, const GDPRWindowContents& contents);
  void Accept();
  void Close();
  void AddOnClickListener(std::function<void()> onConfirmed);

  void Describe(Fields& fields) override;

 protected:
  void HandleDestroy() override { Close(); }

 private:
  void SetUpTexts(const GDPRWindowContents& contents);
  void SetUpScript(const GDPRWindowContents& contents);
  void SetUpInput(const GDPRWindowContents& contents);
  Task<> Reveal();

  Ref<Label> _headerText;
  Ref<Label> _gdprText;
  Ref<Label> _termsText;
  Ref<Label> _privacyText;
  Ref<Label> _acceptText;
  Ref<Button> _acceptButton;
  Ref<Button> _termsButton;
  Ref<Button> _privacyButton;
  Ref<EventSystem> _eventSystem;
  std::shared_ptr<Font> _thaiFont;
  std::shared_ptr<Font> _hindiFontChankaya;
  std::shared_ptr<Font> _defaultFont;
  Ref<HeaderBlockController> _headerBlockController;
  Ref<HindiBlockController> _hindiBlockController;
  Ref<Label> _isoIosText;
  Ref<CanvasGroup> _canvasGroup;

  std::function<void(bool)> _onClose;
  bool _isClosed = false;
  bool _accepted = false;

  Subscriptions _clicks;
};

}  // namespace vantor
