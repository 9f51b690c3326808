#include "support/canvas_probe.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/text/label.h"
#include "engine/canvas/text/line_breaker.h"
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

std::vector<std::string> BreaksInsideWords(const Label& label) {
  const std::vector<std::u32string> lines = label.Lines();
  std::u32string text;
  for (const std::u32string& line : lines) text += line;
  const std::vector<size_t> words = CanvasSystem::Current().LineBreaks().WordBoundaries(text);

  std::vector<std::string> breaks;
  size_t start = 0;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    start += lines[i].size();
    if (std::ranges::binary_search(words, start)) continue;
    const size_t before = std::min<size_t>(start, 4);
    breaks.push_back(EncodeUtf8(text.substr(start - before, before)) + "/" +
                     EncodeUtf8(text.substr(start, 4)));
  }
  return breaks;
}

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
    for (const std::string& place : BreaksInsideWords(*label)) {
      faults.push_back(subject + " breaks inside a word at " + place);
    }
  }
  return faults;
}

}  // namespace vantor
