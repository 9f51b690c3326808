/*
 * Answers a window's look-ups by name: styles through the skin, sizes and field settings through
 * maps built from the authored settings. Both maps are filled again on every call, without
 * removing names entered earlier, and are returned by reference.
 */
#include "foundations/toolkit/editor/editor_window_settings.h"

#include "engine/content/content.h"
#include "engine/render/texture.h"

namespace vantor {

VANTOR_CONTENT_TYPE(EditorWindowSettings);

std::shared_ptr<GUIStyle> EditorWindowSettings::GetStyle(const std::string& name) {
  // An authored skin is used as it is; a load that gives null is tried again on the next call.
  if (!_skin) _skin = Content::Load<EditorWindowStyle>("EditorWindowSettings/style");
  const auto style = _skin ? _skin->GetStyle(name) : nullptr;
  return style ? style : GUIStyle::Button();
}

const std::map<std::string, int32_t>& EditorWindowSettings::Sizes() {
  // The right side of an assignment is evaluated first, so Require checks the entry before Field
  // is called on it.
  for (const auto& entry : _settings) _sizes[entry->Field()] = Require(entry).Size();
  return _sizes;
}

const std::map<std::string, std::shared_ptr<FieldSettings>>& EditorWindowSettings::FieldSettings() {
  for (const auto& entry : _settings) _fieldSettings[Require(entry).Field()] = entry;
  return _fieldSettings;
}

void EditorWindowSettings::Describe(vantor::Fields& fields) {
  fields("files", _files);
  fields("type", _type);
  fields("referenceId", _referenceId);
  fields("resourcePath", _resourcePath);
  fields("height", _height);
  fields("width", _width);
  fields("offset", _offset);
  fields("startX", _startX);
  fields("symbolSize", _symbolSize);
  fields("fields", _fields);
  fields("title", _title);
  fields("settings", _settings);
  fields("keys", _keys);
  fields("back", _back);
  fields("colors", _colors);
  fields("skin", _skin);
}

}  // namespace vantor
