/*
 * Reads parsed content while remembering where each piece stands. Member and Element step down
 * into a value and return a child that points back at its parent, and Fail follows those links up
 * to name the place. The starting node, the number range and the wholeness flag pass from parent
 * to child. Since links and values are borrowed, a parent must outlive its children.
 */
#include "engine/content/source.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"

namespace vantor {

namespace {

// Searches outward from the origin: each scope is tried by its own name, then by its descendants,
// before its parent is. For "Door/Handle" it looks for "Door" first and then for "Handle" from
// there.
Ref<Node> FindNearest(Node& origin, std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  if (name == "." || name == "..") return origin.Find(path);

  for (Ref<Node> scope = &origin; scope; scope = scope->Parent()) {
    const Ref<Node> named = scope->Name() == name ? scope : scope->FindDescendant(name);
    if (!named) continue;
    if (slash == std::string_view::npos) return named;
    // A match without the rest of the path does not end the search; a wider scope may still hold
    // one that has it.
    if (Ref<Node> below = named->Find(path.substr(slash + 1))) return below;
  }
  return nullptr;
}

}  // namespace

Object* FindOnNode(Node& node, ObjectFilter filter) {
  if (filter(node)) return &node;
  for (int i = 0; i < node.ComponentCount(); ++i) {
    if (filter(node.ComponentAt(i))) return &node.ComponentAt(i);
  }
  return nullptr;
}

Source::Source(const Value& value, std::string place, Node* node)
    : _value(value), _place(std::move(place)), _node(node) {}

// Leaves _place empty, since Place builds a child's text from its parent.
Source::Source(const Value& value, const Source& parent, std::string_view key, size_t index)
    : _value(value),
      _parent(&parent),
      _key(key),
      _index(index),
      _node(parent._node),
      _range(parent._range),
      _isWhole(parent._isWhole) {}

const Dictionary& Source::Members() const {
  const auto members = _value.Try<DictionaryPtr>();
  if (!members) Fail("expected an object");
  // The reference stays good after the local pointer is gone, because the borrowed value holds the
  // dictionary too.
  return **members;
}

Source Source::Member(std::string_view key) const {
  for (const auto& [name, value] : Members()) {
    // Passes on the dictionary's own key rather than the argument, as the child keeps only a view
    // of it.
    if (name == key) return {value, *this, name, 0};
  }
  Fail("\"" + std::string(key) + "\" is missing");
}

size_t Source::Count() const {
  const auto list = _value.Try<ListPtr>();
  if (!list) Fail("expected a list");
  return (*list)->size();
}

Source Source::Element(size_t index) const {
  if (index >= Count()) Fail("the list is too short");
  return {(*_value.As<ListPtr>())[index], *this, {}, index};
}

Source Source::Within(const FieldRange& range) const {
  Source narrowed = *this;
  // Takes the overlap, so nesting can only tighten: 0 to 5 within 3 to 10 leaves 3 to 5.
  narrowed._range = {std::max(_range.min, range.min), std::min(_range.max, range.max)};
  return narrowed;
}

void Source::ExpectInRange(double number) const {
  if (!_range.Holds(number)) FailOutOfRange(RealToText(number));
}

void Source::ExpectInRange(float number) const {
  if (!_range.Holds(number)) FailOutOfRange(RealToText(number));
}

void Source::FailOutOfRange(std::string_view number) const {
  Fail(std::string(number) + " is out of range: it must be " + _range.ToString());
}

Source Source::Whole() const {
  Source whole = *this;
  whole._isWhole = true;
  return whole;
}

Object& Source::Resolve(ObjectFilter filter, const std::type_info& type) const {
  std::string name;
  ReadPlain(*this, name);

  Ref<Node> node;
  if (name.starts_with('@')) {
    node = Content::LoadTemplate(name.substr(1));
  } else if (_node) {
    // Without a starting node only "@" names can be resolved; others fall through to the failure
    // below.
    node = FindNearest(*_node, name);
  }
  if (!node) Fail("there is no \"" + name + "\"");

  Object* target = FindOnNode(*node, filter);
  if (!target) Fail("\"" + name + "\" has no " + TypeName(type));
  return *target;
}

void Source::Fail(std::string_view problem) const {
  throw ContentError(Place() + ": " + std::string(problem));
}

// An empty key marks a list element. From a root placed at "hero.json", the member "items", its
// element 2 and that one's "count" give "hero.json: items[2].count".
std::string Source::Place() const {
  if (!_parent) return _place;
  if (_key.empty()) return _parent->Place() + "[" + std::to_string(_index) + "]";
  return _parent->Place() + (_parent->_parent ? "." : ": ") + std::string(_key);
}

}  // namespace vantor
