/*
 * Finds nodes of the live scene by name, taps and drags them, and reports text that is badly set.
 * Lookups start at the scene's root and pass over inactive branches, and pointer actions aim at a
 * node's centre. The line checks join a label's lines back into one text and compare the places
 * where lines begin with those allowed. Such places are counted in characters, not in UTF-8 bytes.
 */
#include "support/canvas_probe.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/text/label.h"
#include "engine/canvas/text/line_breaker.h"
#include "engine/core/text.h"

namespace vantor {

namespace {

// Searches depth first: all that lies below one child comes before the next child, so a deep match
// under the first wins over a direct match after it. The parent itself is not tested.
Ref<Node> FindActiveBelow(const Node& parent, std::string_view name) {
  for (const Ref<Node>& child : parent.Children()) {
    // Skipping an inactive node skips everything below it too.
    if (!child->IsActive()) continue;
    if (child->Name() == name) return child;
    if (const Ref<Node> below = FindActiveBelow(*child, name)) return below;
  }
  return nullptr;
}

// The label's text as it is set, cut where its lines begin: in characters.
std::pair<std::u32string, std::vector<size_t>> LinesOf(const Label& label) {
  std::u32string text;
  std::vector<size_t> starts;
  for (const std::u32string& line : label.Lines()) {
    // Noted before the line is added, and not for the first line, whose start is no break: the
    // lines "ab " and "cd" give the text "ab cd" and the start 3.
    if (!text.empty()) starts.push_back(text.size());
    text += line;
  }
  return {text, starts};
}

std::string Around(const std::u32string& text, size_t at) {
  // Fewer than four characters may come before the place, and the minimum keeps the subtraction
  // from going below zero. At the end substr stops by itself: place 2 in "abcdef" gives "ab/cdef".
  const size_t before = std::min<size_t>(at, 4);
  return EncodeUtf8(text.substr(at - before, before)) + "/" + EncodeUtf8(text.substr(at, 4));
}

}  // namespace

std::vector<std::string> BreaksInsideWords(const Label& label) {
  const auto [text, starts] = LinesOf(label);
  const std::vector<size_t> words = CanvasSystem::Current().LineBreaks().WordBoundaries(text);
  std::vector<std::string> breaks;
  for (const size_t start : starts) {
    // The binary search relies on the word boundaries being in ascending order.
    if (!std::ranges::binary_search(words, start)) breaks.push_back(Around(text, start));
  }
  return breaks;
}

LineStarts ReadLineStarts(std::string_view marked) {
  std::u32string text;
  std::vector<size_t> starts;
  // A mark adds nothing to the text, so its place is that of the next character: "ab|cd e" gives
  // "abcd e" with the starts 2 and 5.
  for (const char32_t character : DecodeUtf8(marked)) {
    if (character == U'|') {
      starts.push_back(text.size());
      continue;
    }
    text += character;
    if (character == U' ' || character == U'\n') starts.push_back(text.size());
  }
  return {EncodeUtf8(text), starts};
}

std::vector<std::string> BreaksOutside(const Label& label, const std::vector<size_t>& starts) {
  const auto [text, lineStarts] = LinesOf(label);
  // Places in the two texts can be compared only if the texts are the same. One character lost or
  // added in the lines would shift every later start, so a single message replaces the list.
  if (text != DecodeUtf8(label.Text())) return {"the lines hold another text: " + EncodeUtf8(text)};
  std::vector<std::string> breaks;
  for (const size_t start : lineStarts) {
    // A plain search, so the allowed starts may come in any order and hold duplicates, as a mark
    // right after a space produces.
    if (std::ranges::find(starts, start) == starts.end()) breaks.push_back(Around(text, start));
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
    // Once a name is missing, the node stays empty through the rest. A match is never
    // reconsidered: "A/B" finds nothing if the first A has no B below it, even when a later A has
    // one.
    if (node) node = FindActiveBelow(*node, name);
  }
  return node;
}

Vec2 CenterOf(const Node& node) { return node.GetComponent<RectTransform>()->WorldRect().Center(); }

bool IsReachable(const Node& node) {
  const Ref<Node> hit = CanvasSystem::Current().HitTest(CenterOf(node));
  // The pointer often lands on something within the node, such as its label, so being inside
  // counts. Hitting nothing gives false.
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
  // The scale factor turns units of layout into pixels: at a scale of 0.5, a distance of 100 moves
  // the pointer by 50.
  harness.Drag(from, from + distance * node.GetComponentInParent<Canvas>()->ScaleFactor(), frames);
}

std::vector<std::string> TextFaults(const Node& root) {
  std::vector<std::string> faults;
  for (const Ref<Label>& label : root.GetComponentsInChildren<Label>()) {
    // One label can give several lines, each opening with its path and text.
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
