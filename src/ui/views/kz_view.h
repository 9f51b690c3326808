#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/input/pointer_handlers.h"
#include "foundations/statics/component_base.h"
#include "foundations/types/authored_event.h"
#include "ui/views/kz_animation.h"
#include "ui/views/kz_view_state.h"
#include "ui/views/kz_widget.h"

namespace vantor {

// How a requested animation meets the running ones: it waits its turn, joins them or kills them.
enum class Superposition { Stack, Merge, Break };
VANTOR_ENUM(Superposition, Stack, Merge, Break);

// A piece of interface that plays an animation set for each event, on itself and on the graphics
// below it (its widgets). It takes the presses and clicks on those graphics.
class KzView : public ComponentBase, public IPressHandler, public IClickHandler {
 public:
  using StateEvent = AuthoredEvent<const ViewEventArgs&>;
  using PointerDownEvent = AuthoredEvent<const Ref<KzView>&>;
  using WidgetMap = std::map<std::string, std::shared_ptr<KzWidget>>;

  // Unique, and fixed from its first reading on.
  const std::string& ID() const;
  std::string ToString() const override { return ID(); }
  const std::string& FullName() const { return _fullName; }
  void SetFullName(const std::string& name);
  const std::string& Description() const { return _fullName; }
  const std::string& Name() const;
  void SetName(const std::string& name);
  // The view's place in a row, for index-based delays.
  int32_t Index() const { return _index; }
  void SetIndex(int32_t index) { _index = index; }
  RectTransform& Rect() const;

  const Ref<KzView>& Parent() const { return _parent; }
  void SetParent(const Ref<KzView>& parent) { _parent = parent; }
  const std::vector<Ref<KzView>>& Children() const { return _children; }
  void SetChildren(std::vector<Ref<KzView>> children) { _children = std::move(children); }
  // Moves the child's node under the rectangle, or this view's, but does not set its Parent.
  Ref<KzView> AddChild(const Ref<KzView>& child, const Ref<RectTransform>& parent = {});
  void UnregisterChild(const Ref<KzView>& child);

  KzViewState& State() { return _state; }
  bool IsPerformed(ViewEvent e) const { return _state.StateOf(e).value_or(false); }

  // An event that has no set ends inside the call.
  void PlayAnimation(UIAnimationEvent anim);
  bool IsAnimating() const { return !_animatingNow.empty(); }
  std::shared_ptr<KzAnimation> GetSet(UIAnimationEvent e) const;
  void AddAnimationToQueue(UIAnimationEvent anim);
  void LaunchAnimationFromQueue();
  void AnimationCallBack(UIAnimationEvent e);

  // All three end the replays of cyclic sets. A killed set reports no end.
  void KillAnimations();
  void CompleteAnimations();
  void StopCyclicAnimations() { _cyclicStarted.clear(); }

  // Both empty the sets of this view and of its descendants; the node itself stays.
  void Destroy();
  void DestroyAnimations();

  // Found below the node unless content lists them. The map does not follow later changes.
  const WidgetList& Widgets();
  void SetWidgets(WidgetList widgets) { _widgets = std::move(widgets); }
  const WidgetMap& WidgetsDict();
  void SetWidgetsDict(WidgetMap widgets) { _widgetsDict = std::move(widgets); }
  void FillWidgetsDict();
  std::shared_ptr<KzWidget> GetWidget(const std::string& name);
  bool TryGetWidget(const std::string& name, std::shared_ptr<KzWidget>& widget);

  // These do nothing when no widget has the name.
  void SetWidget(const std::string& name, WidgetAnimation anim, float time, int32_t speed);
  void SetWidget(const std::string& name, float fill);
  void SetWidget(const std::string& name, Color color, bool withAlpha);
  void SetWidget(const std::string& name, Vec2 size);
  void SetWidget(const std::string& name, std::string text);
  void SetWidget(const std::string& name, std::shared_ptr<Sprite> sprite, bool setNativeSize);
  void SetWidget(const std::string& name, std::shared_ptr<Texture> texture, bool setNativeSize);
  void SetWidget(const std::string& name, std::span<const std::byte> bytes, bool setNativeSize);
  void SetImage(const std::string& name, const std::string& spriteName, bool setNativeSize);
  // An empty name means the first widget.
  void EnableWidget(const std::string& name, bool enable);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  void Describe(Fields& fields) override;
  void AfterLoad() override;

  // At the end of every set, and of every pass of a cyclic one.
  Event<const Ref<KzView>&, UIAnimationEvent> OnAnimationCompleted;
  std::function<void(const Ref<KzView>&, ViewEvent)> OnViewEvent;
  PointerDownEvent OnPointerDownHandler;
  StateEvent OnState;

 protected:
  void HandleWake() override;
  void HandleDestroy() override;

 private:
  friend class KzAnimation;

  void Run(KzAnimation& set);
  void DropRunning(UIAnimationEvent e);
  void ClearSets();
  void Report(ViewEvent event);

  int32_t _index = 0;
  Superposition _superposition = Superposition::Stack;
  // Whether an event may stand in the queue more than once.
  bool _animDoubling = false;
  bool _animationBlocksInputLocal = true;
  bool _animationBlocksInputGlobal = false;
  float _childrenClickInterval = 0;
  std::vector<std::shared_ptr<KzAnimation>> _sets;
  std::vector<ViewEvent> _events;
  std::vector<UIAnimationEvent> _animationEvents;
  Ref<KzView> _parent;
  std::optional<WidgetList> _widgets;

  mutable std::string _id;
  std::string _fullName;
  KzViewState _state;
  std::optional<WidgetMap> _widgetsDict;
  std::vector<Ref<KzView>> _children;

  std::vector<UIAnimationEvent> _animationsQueue;
  std::vector<UIAnimationEvent> _animatingNow;
  std::vector<UIAnimationEvent> _cyclicStarted;
  // The sequences of each set's last play.
  std::vector<std::string> _animationsID;
};

namespace KzToolBox {
// Appends a widget for each graphic below the node, leaving out other views and all below them.
void GetFreeWidgets(const Node& node, WidgetList& list);
}  // namespace KzToolBox

}  // namespace vantor
