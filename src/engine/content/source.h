#pragma once

#include <string>
#include <string_view>

#include "engine/content/field_range.h"
#include "engine/core/value.h"

namespace vantor {

class Node;

using ObjectFilter = bool (*)(const Object&);

template <class T>
bool IsInstance(const Object& object) {
  return dynamic_cast<const T*>(&object) != nullptr;
}

// The node itself or its first component that passes the filter; null when none does.
Object* FindOnNode(Node& node, ObjectFilter filter);

// A piece of parsed content that knows where it stands, so that a fault can be pointed at. It
// borrows its value and its parent, and lives only for the read.
class Source {
 public:
  // References to nodes are looked up from `node`.
  Source(const Value& value, std::string place, Node* node = nullptr);

  const Value& Json() const { return _value; }

  // Each of these fails on a value of another kind.
  const Dictionary& Members() const;
  Source Member(std::string_view key) const;
  size_t Count() const;
  Source Element(size_t index) const;

  // The same, narrowed to the numbers that a range holds; what lies below it is narrowed too.
  Source Within(const FieldRange& range) const;
  // Fails when the number is outside the range of this source.
  void ExpectInRange(double number) const;
  void ExpectInRange(float number) const;

  // A source that holds an object's whole dictionary form, as written by Store, in which every
  // stored field must be present; what lies below it is whole too.
  Source Whole() const;
  bool IsWhole() const { return _isWhole; }

  // The node or component that this text names; see docs/content.md.
  Object& Resolve(ObjectFilter filter, const std::type_info& type) const;

  // Throws ContentError.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  Source(const Value& value, const Source& parent, std::string_view key, size_t index);

  std::string Place() const;
  [[noreturn]] void FailOutOfRange(std::string_view number) const;

  const Value& _value;
  const Source* _parent = nullptr;
  std::string _place;
  std::string_view _key;
  size_t _index = 0;
  Node* _node = nullptr;
  FieldRange _range;
  bool _isWhole = false;
};

}  // namespace vantor
