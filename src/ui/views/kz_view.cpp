/*
 * Runs a view's animation sets and gives access to its widgets by name. PlayAnimation puts an
 * event in a queue, LaunchAnimationFromQueue takes the front one out and runs its set, and
 * AnimationCallBack handles the end by telling listeners, repeating a cyclic set and launching the
 * next event. _animatingNow holds the events in progress and _cyclicStarted those that may repeat.
 * The widget list and its name map are built on first use and then kept.
 */
#include "ui/views/kz_view.h"

#include <algorithm>

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "ui/tweens/tween_api.h"

namespace vantor {

VANTOR_CONTENT_TYPE(KzView);

namespace {

int64_t nextViewNumber = 0;

std::string NumberedName(int64_t number, const std::string& name) {
  return Format("(V-{0}: {1})", number, name);
}

bool Contains(const std::vector<UIAnimationEvent>& events, UIAnimationEvent event) {
  return std::find(events.begin(), events.end(), event) != events.end();
}

template <class T>
void EraseFirst(std::vector<T>& list, const T& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found != list.end()) list.erase(found);
}

}  // namespace

const std::string& KzView::ID() const {
  // The number is taken at the first request and kept, so the ID does not follow a later rename.
  if (_id.empty()) _id = NumberedName(nextViewNumber++, Name());
  return _id;
}

void KzView::SetFullName(const std::string& name) {
  _fullName = NumberedName(nextViewNumber, name);
}

const std::string& KzView::Name() const { return GetNode().Name(); }

void KzView::SetName(const std::string& name) {
  GetNode().SetName(name);
  SetFullName(_parent ? _parent->FullName() + "/" + name : name);
}

RectTransform& KzView::Rect() const { return *RectTransform::Of(GetNode()); }

Ref<KzView> KzView::AddChild(const Ref<KzView>& child, const Ref<RectTransform>& parent) {
  child->GetNode().SetParent(parent ? &parent->GetNode() : &GetNode(), Keep::World);
  // A child added twice is listed twice, while UnregisterChild takes out one entry.
  _children.push_back(child);
  return child;
}

void KzView::UnregisterChild(const Ref<KzView>& child) { EraseFirst(_children, child); }

void KzView::PlayAnimation(UIAnimationEvent anim) {
  const bool waitsItsTurn = _superposition == Superposition::Stack;
  // An event without a set leaves the running sets and the queue alone. In modes other than Stack,
  // a new set drops what was waiting, and Break also kills what is running.
  if (GetSet(anim) && !waitsItsTurn) {
    if (_superposition == Superposition::Break) KillAnimations();
    _animationsQueue.clear();
  }
  AddAnimationToQueue(anim);
  // When stacking, an event that finds another in progress stays queued until AnimationCallBack
  // launches it.
  if (!waitsItsTurn || !IsAnimating()) LaunchAnimationFromQueue();
}

std::shared_ptr<KzAnimation> KzView::GetSet(UIAnimationEvent e) const {
  for (const auto& set : _sets) {
    if (set->evnt == e) return set;
  }
  return nullptr;
}

void KzView::AddAnimationToQueue(UIAnimationEvent anim) {
  // Without doubling, an event waits at most once; one that is already running may still be queued
  // again.
  if (_animDoubling || !Contains(_animationsQueue, anim)) _animationsQueue.push_back(anim);
}

void KzView::LaunchAnimationFromQueue() {
  if (_animationsQueue.empty()) return;
  const UIAnimationEvent next = _animationsQueue.front();
  // The event leaves the queue before its set runs, because a set with nothing to animate ends
  // inside Run, and the next launch would otherwise find the same event again.
  _animationsQueue.erase(_animationsQueue.begin());

  const auto set = GetSet(next);
  // An event without a set counts as completed at once, so listeners hear of it and the queue
  // moves on.
  if (!set) return AnimationCallBack(next);
  if (set->cyclic && !Contains(_cyclicStarted, next)) _cyclicStarted.push_back(next);
  Run(*set);
}

void KzView::AnimationCallBack(UIAnimationEvent e) {
  // Dropped before listeners are told, so that one that plays another animation does not find this
  // run still in progress.
  DropRunning(e);
  const auto set = GetSet(e);
  // Replaying a set that takes no time would never return.
  if (set && set->EndedAtOnce()) std::erase(_cyclicStarted, e);
  OnAnimationCompleted.Raise(this, e);

  // The list is checked after the listeners have run, so one that ends the cycle takes effect.
  // When stacking, the repeat does not hold up the queue: the code below still goes on beside it.
  if (set && set->cyclic && Contains(_cyclicStarted, e)) {
    Run(*set);
    if (_superposition != Superposition::Stack) return;
  }
  const bool hasAppeared = e == UIAnimationEvent::Open || e == UIAnimationEvent::Enable;
  // A view that appears under the pointer gets its hover animation now, and PlayAnimation sees to
  // the queue.
  if (hasAppeared && _state.Hovered) return PlayAnimation(UIAnimationEvent::MouseIn);
  LaunchAnimationFromQueue();
}

void KzView::KillAnimations() {
  StopCyclicAnimations();
  for (const auto& set : _sets) set->ClearSequences();
}

void KzView::CompleteAnimations() {
  // Cycles are stopped first, so that a completed set does not start over.
  StopCyclicAnimations();
  if (!KzAnimation::TweenAPI()) return;
  // A copy, since the end of a set may start another.
  for (const std::string& id : std::vector(_animationsID)) KzAnimation::TweenAPI()->Complete(id);
}

void KzView::Destroy() {
  _state.Dying = true;
  if (_parent) _parent->UnregisterChild(this);
  DestroyAnimations();
}

void KzView::DestroyAnimations() {
  ClearSets();
  // Clears the sets down the tree but destroys no child.
  for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
    if (*child) (*child)->DestroyAnimations();
  }
}

const WidgetList& KzView::Widgets() {
  // Nodes added later are not picked up, since the list is kept once it exists.
  if (!_widgets) KzToolBox::GetFreeWidgets(GetNode(), _widgets.emplace());
  return *_widgets;
}

const KzView::WidgetMap& KzView::WidgetsDict() {
  if (!_widgetsDict) FillWidgetsDict();
  return *_widgetsDict;
}

void KzView::FillWidgetsDict() {
  WidgetMap& byName = _widgetsDict.emplace();
  // Where widgets share a name, the last one wins here, whereas EnableWidget takes the first.
  for (const auto& widget : Widgets()) byName[Require(widget).Name()] = widget;
}

std::shared_ptr<KzWidget> KzView::GetWidget(const std::string& name) {
  const auto found = WidgetsDict().find(name);
  return found == WidgetsDict().end() ? nullptr : found->second;
}

bool KzView::TryGetWidget(const std::string& name, std::shared_ptr<KzWidget>& widget) {
  widget = GetWidget(name);
  return widget != nullptr;
}

void KzView::SetWidget(const std::string& name, WidgetAnimation anim, float time, int32_t speed) {
  const auto widget = GetWidget(name);
  if (!widget) return;
  widget->SetAnim(anim);
  widget->SetSpeed(speed);
  widget->SetTime(time);
}

void KzView::SetWidget(const std::string& name, float fill) {
  const auto widget = GetWidget(name);
  if (!widget) return;
  if (widget->IsImage()) return widget->SetFill(fill);
  widget->SetText(RealToText(fill));
}

void KzView::SetWidget(const std::string& name, Color color, bool withAlpha) {
  if (const auto widget = GetWidget(name)) widget->SetColor(color, withAlpha);
}

void KzView::SetWidget(const std::string& name, Vec2 size) {
  if (const auto widget = GetWidget(name)) widget->SetSize(size);
}

void KzView::SetWidget(const std::string& name, std::string text) {
  if (const auto widget = GetWidget(name)) widget->SetText(std::move(text));
}

void KzView::SetWidget(const std::string& name, std::shared_ptr<Sprite> sprite,
                       bool setNativeSize) {
  if (const auto widget = GetWidget(name)) widget->SetImage(std::move(sprite), setNativeSize);
}

void KzView::SetWidget(const std::string& name, std::shared_ptr<Texture> texture,
                       bool setNativeSize) {
  if (const auto widget = GetWidget(name)) widget->SetImage(std::move(texture), setNativeSize);
}

void KzView::SetWidget(const std::string& name, std::span<const std::byte> bytes,
                       bool setNativeSize) {
  if (const auto widget = GetWidget(name)) widget->SetImage(bytes, setNativeSize);
}

void KzView::SetImage(const std::string& name, const std::string& spriteName, bool setNativeSize) {
  if (const auto widget = GetWidget(name)) widget->SetImage(spriteName, setNativeSize);
}

void KzView::EnableWidget(const std::string& name, bool enable) {
  for (const auto& widget : Widgets()) {
    // An empty name matches the first widget. The search stops at the first match, so one widget
    // at most is switched.
    if (name.empty() || widget->Name() == name) return widget->Transform().SetActive(enable);
  }
}

void KzView::OnPointerDown(const PointerEvent&) {
  Report(ViewEvent::MouseDown);
  OnPointerDownHandler.Raise(this);
}

void KzView::OnPointerClick(const PointerEvent&) { Report(ViewEvent::Click); }

void KzView::OnPointerUp(const PointerEvent&) { Report(ViewEvent::MouseUp); }

void KzView::Describe(Fields& fields) {
  fields("index", _index);
  fields("superposition", _superposition);
  fields("animDoubling", _animDoubling);
  fields("animationBlocksInputLocal", _animationBlocksInputLocal);
  fields("animationBlocksInputGlobal", _animationBlocksInputGlobal);
  fields("childrenClickInterval", _childrenClickInterval);
  fields("sets", _sets);
  fields("events", _events);
  fields("animationEvents", _animationEvents);
  fields("OnState", OnState);
  fields("OnPointerDownHandler", OnPointerDownHandler);
  fields("parent", _parent);
  fields("widgets", _widgets);
}

void KzView::AfterLoad() {
  // A set must not be null, as the loops over _sets elsewhere use the entries unchecked.
  for (const auto& set : _sets) Require(set).view = this;
}

void KzView::HandleWake() {
  Widgets();
  _state.id = ID();
}

void KzView::HandleDestroy() { ClearSets(); }

void KzView::Run(KzAnimation& set) {
  // Listed before Play, which may end inside the call; listed afterwards, the event would seem in
  // progress although its run was over.
  _animatingNow.push_back(set.evnt);
  set.Play(_index);
}

void KzView::DropRunning(UIAnimationEvent e) { EraseFirst(_animatingNow, e); }

void KzView::ClearSets() {
  for (const auto& set : _sets) set->Clear();
}

void KzView::Report(ViewEvent event) {
  // A copy, since the callback may replace itself.
  if (const auto callback = OnViewEvent) callback(this, event);
}

void KzToolBox::GetFreeWidgets(const Node& node, WidgetList& list) {
  for (const Ref<Node>& child : node.Children()) {
    // A nested view keeps its widgets to itself, so its whole branch is skipped.
    if (child->GetComponent<KzView>()) continue;
    // A node with both an image and a label counts as an image. The search goes on below a widget
    // too, and lists a parent before its children.
    if (const auto image = child->GetComponent<Image>()) {
      list.push_back(std::make_shared<KzWidget>(image));
    } else if (const auto label = child->GetComponent<Label>()) {
      list.push_back(std::make_shared<KzWidget>(label));
    }
    GetFreeWidgets(*child, list);
  }
}

}  // namespace vantor
