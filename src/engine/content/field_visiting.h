#pragma once

#include <memory>
#include <string>

#include "engine/content/fields.h"

namespace vantor {

// Walking the fields of an object, and of what it holds, to look at or change each value.

// Is handed each plain value and enumeration member that the walk reaches. It may change them, and
// may have the walk fill what is empty, so that a walk can give every field a value.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void Visit(bool&) {}
  virtual void Visit(int32_t&) {}
  virtual void Visit(int64_t&) {}
  virtual void Visit(float&) {}
  virtual void Visit(double&) {}
  virtual void Visit(std::string&) {}
  virtual void Visit(Value&) {}
  virtual void Visit(Vec2&) {}
  virtual void Visit(Vec3&) {}
  virtual void Visit(Vec4&) {}
  virtual void Visit(Quat&) {}
  virtual void Visit(Color&) {}
  // An enumeration member, by its number.
  virtual void VisitMember(int32_t&, const EnumTable&) {}

  // Whether each list and map gains one entry, and each empty optional and pointer a value, before
  // the walk goes into what they hold.
  virtual bool Fills() const { return false; }
  // The key of the entry that a map gains.
  virtual std::string NewKey() { return {}; }
  // A value for an empty pointer to an abstract class: an object that passes the filter, or null.
  virtual std::shared_ptr<Authored> Create(ObjectFilter) { return nullptr; }
};

// Then runs AfterLoad, as loading does.
template <class T>
void Fields::Visit(T& object, FieldVisitor& visitor) {
  Fields fields(Mode::Visit);
  fields._visitor = &visitor;
  object.Describe(fields);
  if constexpr (requires { object.AfterLoad(); }) object.AfterLoad();
}

template <class T>
void VisitPointer(std::shared_ptr<T>& field, FieldVisitor& visitor) {
  if constexpr (std::is_base_of_v<Asset, T>) {
    // An asset loaded by path is shared with the rest of the game.
    if (field && !field->AssetPath().empty()) return;
  }
  if (!field && visitor.Fills()) {
    if constexpr (std::is_abstract_v<T> && std::is_base_of_v<Authored, T>) {
      field = std::dynamic_pointer_cast<T>(visitor.Create(&IsInstance<T>));
    } else if constexpr (std::is_default_constructible_v<T>) {
      field = std::make_shared<T>();
    }
  }
  if (field) VisitField(*field, visitor);
}

template <class T>
void VisitField(T& field, FieldVisitor& visitor) {
  if constexpr (Described<T>) {
    Fields::Visit(field, visitor);
  } else if constexpr (SelfReading<T>) {
    // Its own reading decides what it may hold.
  } else if constexpr (std::is_enum_v<T>) {
    auto member = static_cast<int32_t>(field);
    visitor.VisitMember(member, EnumTableOf(T{}));
    field = static_cast<T>(member);
  } else if constexpr (kIsInstanceOf<T, std::vector>) {
    if (visitor.Fills()) field.emplace_back();
    for (auto& element : field) VisitField(element, visitor);
  } else if constexpr (kIsInstanceOf<T, std::map>) {
    if (visitor.Fills()) field[visitor.NewKey()];
    for (auto& [key, element] : field) VisitField(element, visitor);
  } else if constexpr (kIsInstanceOf<T, std::optional>) {
    if (!field && visitor.Fills()) field.emplace();
    if (field) VisitField(*field, visitor);
  } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
    VisitPointer(field, visitor);
  } else if constexpr (requires { visitor.Visit(field); } && !kIsInstanceOf<T, Ref>) {
    visitor.Visit(field);
  }
  // Links to nodes and other kinds are left as they are.
}

}  // namespace vantor
