/*
 * Holds how an editor presents one field: its kind, size, hint, style and filters. An object is
 * built either from a name, a kind and a size, or empty and then filled through Describe. The
 * style and the filters have no setter, so they get their content through Describe.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum_table.h"
#include "foundations/toolkit/editor/editor_window_style.h"

namespace vantor {

enum class FieldType {
  None,
  Requirement,
  Vector,
  Price,
  Sprite,
  Collection,
  Label,
  Grades,
  Template,
  Enum,
  Clamper,
  Color,
  Reference,
  SoundGetter,
  EngineObject
};
// Repeats the enumerators above, so a new kind has to be added to both lists.
VANTOR_ENUM(FieldType, None, Requirement, Vector, Price, Sprite, Collection, Label, Grades,
            Template, Enum, Clamper, Color, Reference, SoundGetter, EngineObject);

// How a content editor shows one field of the definitions it edits.
class FieldSettings {
 public:
  FieldSettings() = default;
  // The hint starts as the field name until SetHint replaces it. The enum is written with its
  // namespace because the accessor FieldType hides it inside the class.
  FieldSettings(const std::string& field, vantor::FieldType fieldType, int32_t size)
      : _field(field), _size(size), _hint(field), _fieldType(fieldType) {}

  const std::string& Field() const { return _field; }
  const std::vector<std::string>& Filters() const { return _filters; }

  int32_t Size() const { return _size; }
  void SetSize(int32_t size) { _size = size; }
  const std::string& Hint() const { return _hint; }
  void SetHint(std::string hint) { _hint = std::move(hint); }
  bool FullInfo() const { return _fullInfo; }
  void SetFullInfo(bool fullInfo) { _fullInfo = fullInfo; }
  vantor::FieldType FieldType() const { return _fieldType; }
  void SetFieldType(vantor::FieldType type) { _fieldType = type; }
  bool SubWindow() const { return _subWindow; }
  void SetSubWindow(bool subWindow) { _subWindow = subWindow; }

  void Describe(Fields& fields);

 private:
  std::string _field;
  int32_t _size = 0;
  std::string _hint;
  bool _fullInfo = true;
  vantor::FieldType _fieldType = vantor::FieldType::None;
  bool _subWindow = false;
  std::shared_ptr<GUIStyle> _style;
  std::vector<std::string> _filters;
};

}  // namespace vantor
