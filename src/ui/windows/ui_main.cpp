/*
 * Finds the root of the interface and answers questions about its scale and resolution. The free
 * helpers at the end go through UIMain::Find(), so they need a UIMain to be present.
 */
#include "ui/windows/ui_main.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/input/event_system.h"
#include "engine/content/content.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "foundations/statics/component_base.h"
#include "ui/views/kz_resolution_params.h"
#include "ui/windows/canvas_mono_helper.h"

namespace vantor {

VANTOR_CONTENT_TYPE(UIMain);

Ref<UIMain> UIMain::Find() {
  // The registered instance comes first; the search by node name serves callers that run before
  // one is known. The result is null when neither way finds it.
  if (const Ref<UIMain> known = ComponentBase::UI()) return known;
  const Ref<Node> node = Scene::Find("UIMain");
  return node ? node->GetComponentInChildren<UIMain>() : nullptr;
}

float UIMain::K() const { return _canvas->ScaleFactor(); }

Vec2 UIMain::ReferencedResolution() const { return _monoHelper->ReferenceResolution(); }

void UIMain::OnDisableUI() {
  // Makes the group fully transparent and leaves the node as it is; without a group nothing
  // happens.
  if (const auto group = GetNode().GetComponent<CanvasGroup>()) group->SetAlpha(0);
}

void UIMain::Describe(Fields& fields) {
  fields("startPage", _startPage);
  fields("pathToLoading", _pathToLoading);
  fields("pathToBase", _pathToBase);
  fields("pathToBattle", _pathToBattle);
  fields("pathToCommon", _pathToCommon);
  fields("canvas", _canvas);
  fields("portrait", _portrait);
  fields("monoHelper", _monoHelper);
  fields("root", _root);
  fields("eventSystem", _eventSystem);
}

void UIMain::HandleStart() {
  // Built at start from the screen size and the helper's reference resolution, so _monoHelper must
  // be set by then.
  _resParam = std::make_shared<KzResolutionParams>(Screen::Current().Size(), ReferencedResolution(),
                                                   GetNode().GetComponent<CanvasScaler>());
}

// Divides all three axes by the canvas scale: at a scale of 2, (300, 100, 0) becomes (150, 50, 0).
Vec3 ExtensionMethods::ToUI(Vec3 world) { return world / UIMain::Find()->K(); }

std::shared_ptr<KzResolutionParams> KzToolBox::ResolutionParameters() {
  return UIMain::Find()->ResolutionParameters();
}

}  // namespace vantor
