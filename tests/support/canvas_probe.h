#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "support/engine_harness.h"

namespace vantor {

// A 1080x1920 canvas with an event system; `children` is the inside of a JSON list of nodes.
Ref<Node> SpawnCanvas(EngineHarness& harness, std::string_view children = "");

// The first active node in the scene by "Name" or "Window/Name"; empty when there is none.
Ref<Node> FindActiveNode(std::string_view path);

// The middle of the node's rectangle, in pixels of the picture.
Vec2 CenterOf(const Node& node);

// Whether a pointer on the node's middle lands on it or on something inside it.
bool IsReachable(const Node& node);

// Taps the node's middle as a player would, so whatever covers it gets the tap instead. By name, it
// throws when there is no such active node.
void TapNode(EngineHarness& harness, const Node& node);
void TapNode(EngineHarness& harness, std::string_view path);

// Drags from the node's middle by a distance in units of layout.
void DragNode(EngineHarness& harness, const Node& node, Vec2 distance, int frames = 10);

class Label;

// Each place where the label's lines part a word, as ICU's word iterator finds them, with a few
// characters on either side: "prop/agat".
std::vector<std::string> BreaksInsideWords(const Label& label);

// Where a line may begin in a text, as a person who reads the language marks it: after a space or a
// line break, and wherever the marked text has a '|' (which is not part of the text).
struct LineStarts {
  std::string text;
  std::vector<size_t> starts;
};
LineStarts ReadLineStarts(std::string_view marked);

// Each place where the label begins a line that is not among `starts`, as in BreaksInsideWords.
std::vector<std::string> BreaksOutside(const Label& label, const std::vector<size_t>& starts);

// A line for each active label on or below the node that overflows its box, lacks a glyph or breaks
// inside a word.
std::vector<std::string> TextFaults(const Node& root);

}  // namespace vantor
