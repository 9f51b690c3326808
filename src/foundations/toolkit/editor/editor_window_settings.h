#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundations/files/file_settings.h"
#include "foundations/toolkit/editor/field_settings.h"

namespace vantor {

class Texture;

// The layout of a content editor's window for one kind of definition.
class EditorWindowSettings : public Asset {
 public:
  using FieldSettingsList = std::vector<std::shared_ptr<vantor::FieldSettings>>;

  // What the window edits.
  const std::vector<FileSettings>& Files() const { return _files; }
  ReferenceType Type() const { return _type; }
  const std::string& ReferenceId() const { return _referenceId; }
  const std::string& ResourcePath() const { return _resourcePath; }
  const std::vector<std::string>& Keys() const { return _keys; }
  const std::vector<std::string>& Fields() const { return _fields; }
  void SetFields(std::vector<std::string> fields) { _fields = std::move(fields); }

  // How it looks.
  const std::string& Title() const { return _title; }
  int32_t Height() const { return _height; }
  int32_t Width() const { return _width; }
  int32_t Offset() const { return _offset; }
  int32_t StartX() const { return _startX; }
  int32_t SymbolSize() const { return _symbolSize; }
  const std::shared_ptr<Texture>& Back() const { return _back; }
  const std::vector<Color>& Colors() const { return _colors; }
  // Never null: the default button stands in for a style that the skin lacks.
  std::shared_ptr<GUIStyle> GetStyle(const std::string& name);

  // In order, and by field name, where the later of two wins.
  const FieldSettingsList& Settings() const { return _settings; }
  const std::map<std::string, int32_t>& Sizes();
  const std::map<std::string, std::shared_ptr<vantor::FieldSettings>>& FieldSettings();

  void Describe(vantor::Fields& fields) override;

 private:
  std::vector<FileSettings> _files;
  ReferenceType _type = ReferenceType::None;
  std::string _referenceId;
  std::string _resourcePath = "SystemInstantiator/ReferencesContainer";
  int32_t _height = 32;
  int32_t _width = 256;
  int32_t _offset = 8;
  int32_t _startX = 4;
  int32_t _symbolSize = 4;
  std::vector<std::string> _fields;
  std::string _title = "Units";
  FieldSettingsList _settings;
  std::vector<std::string> _keys = {"items"};
  std::shared_ptr<Texture> _back;
  std::vector<Color> _colors = {{0.2196079f, 0.2196079f, 0.2196079f, 1},
                                {0.345098f, 0.345098f, 0.345098f, 1}};
  std::shared_ptr<EditorWindowStyle> _skin;

  std::map<std::string, int32_t> _sizes;
  std::map<std::string, std::shared_ptr<vantor::FieldSettings>> _fieldSettings;
};

}  // namespace vantor
