#include "support/canvas_probe.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/text/label.h"
#include "engine/core/text.h"

namespace vantor {

namespace {

Ref<Node> FindActiveBelow(const Node& parent, std::string_view name) {
  for (const Ref<Node>& child : parent.Children()) {
    if (!child->IsActive()) continue;
    if (child->Name() == name) return child;
    if (const Ref<Node> below = FindActiveBelow(*child, name)) return below;
  }
  return nullptr;
}

}  // namespace

Ref<Node> SpawnCanvas(EngineHarness& harness, std::string_view children) {
  return harness.Spawn(R"({"name": "Canvas", "components": {
      "RectTransform": {}, "Canvas": {}, "CanvasScaler": {}, "EventSystem": {}}, "children": [)" +
                       std::string(children) + "]}");
}

Ref<Node> FindActiveNode(std::string_view path) {
  Ref<Node> node = &Scene::Root();
  for (const std::string& name : Split(path, '/')) {
    if (node) node = FindActiveBelow(*node, name);
  }
  return node;
}

Vec2 CenterOf(const Node& node) { return node.GetComponent<RectTransform>()->WorldRect().Center(); }

bool IsReachable(const Node& node) {
  const Ref<Node> hit = CanvasSystem::Current().HitTest(CenterOf(node));
  return hit && hit->IsInside(node);
}

void TapNode(EngineHarness& harness, const Node& node) { harness.Tap(CenterOf(node)); }

void TapNode(EngineHarness& harness, std::string_view path) {
  const Ref<Node> node = FindActiveNode(path);
  if (!node) throw KeyNotFoundError("There is no active node \"" + std::string(path) + "\"");
  TapNode(harness, *node);
}

void DragNode(EngineHarness& harness, const Node& node, Vec2 distance, int frames) {
  const Vec2 from = CenterOf(node);
  harness.Drag(from, from + distance * node.GetComponentInParent<Canvas>()->ScaleFactor(), frames);
}

std::vector<std::string> TextFaults(const Node& root) {
  std::vector<std::string> faults;
  for (const Ref<Label>& label : root.GetComponentsInChildren<Label>()) {
    const std::string subject = label->GetNode().Path() + ": \"" + label->Text() + "\"";
    if (label->Overflows()) faults.push_back(subject + " overflows");
    if (label->LacksGlyph()) faults.push_back(subject + " lacks a glyph");
  }
  return faults;
}

}  // namespace vantor
