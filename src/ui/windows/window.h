#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "foundations/types/sound_getter.h"
#include "ui/windows/ui_base.h"

namespace vantor {

class Animator;
class Button;
class CanvasGroup;
class DataService;
class ReferencesService;
class UIButtonBase;
class UIButtonClickSound;
class UIButtonLockClick;
class WindowPresenter;

// A view of one of the player's records, which its window's presenter hands the services to.
class IReferenceDrawer {
 public:
  virtual ~IReferenceDrawer() = default;

  virtual void Construct(DataService& dataService, ReferencesService& referencesService) = 0;
};

// Base of every screen's view. The router instantiates its template once and then opens and closes
// it. An animator needs the triggers "Open" and "Close", whose clips end in the operations
// "AnimationOpenHandler" and "AnimationCloseHandler".
class Window : public UIBase {
 public:
  static void Construct(const std::shared_ptr<ColorSchemeConfig>& colorScheme);

  // A new presenter of the screen's own class, bound to this view.
  virtual std::unique_ptr<WindowPresenter> GetPresenter() = 0;
  virtual std::string Description() const;

  void Open(bool immediately);
  void Close(bool immediately);
  // Closes of its own accord: the presenter is told, the router is not.
  void OnClose(bool immediate);
  void AnimationOpenHandler() { OnOpenAnimationFinished.Raise(); }
  virtual void AnimationCloseHandler();
  // Open or opening.
  bool IsOpened() const { return _isOpened; }

  // Always asks for Base, whatever the page on close.
  void OnCloseWindowClick();
  void OnUnpause() { OnUnpaused.Raise(); }

  void SetAnchors();
  void SetAlpha(int32_t value);
  Page PageOnClose() const { return _pageOnClose; }
  void SetPageOnClose(Page page) { _pageOnClose = page; }

  const Ref<vantor::Animator>& Animator() const { return _animator; }
  const SoundGetter& SoundShowGetter() const { return _soundShowGetter; }
  const SoundGetter& SoundHideGetter() const { return _soundHideGetter; }

  // The controls that the presenter wires up.
  const auto& UIButtonsLockClick() const { return _uiButtonsLockClick; }
  const auto& UIButtonsClickSounds() const { return _uiButtonsClickSound; }
  const auto& UIButtonsAds() const { return _uiButtonsAds; }
  const auto& ReferenceDrawers() const { return _referenceDrawers; }

  void Describe(Fields& fields) override;

  Event<bool> OnClosed;
  Event<const ValueList&> OnOpened;
  Event<> OnUnpaused;
  Event<bool, const ValueList&> OnShown;
  Event<Page> OnRequestPage;
  Event<> OnOpenAnimationFinished;
  Event<> OnCloseAnimationCompleted;

  bool HasAnimator = false;

 protected:
  void HandleStart() override;

 private:
  void FinishClosing();

  Ref<Button> _closeWindowButton;
  Page _pageOnClose = Page::Base;
  Ref<vantor::Animator> _animator;
  Ref<CanvasGroup> _canvasGroup;
  Vec2 _anchoredPosition;
  bool _alignToScreenSize = false;
  SoundGetter _soundShowGetter;
  SoundGetter _soundHideGetter;
  bool _enableEsc = true;
  std::vector<Ref<UIButtonLockClick>> _uiButtonsLockClick;
  std::vector<Ref<UIButtonClickSound>> _uiButtonsClickSound;
  std::vector<Ref<UIButtonBase>> _uiButtonsAds;
  std::vector<Ref<IReferenceDrawer>> _referenceDrawers;

  bool _showedImmediate = false;
  bool _isOpened = false;

  Subscription _closeClicked;
};

}  // namespace vantor
