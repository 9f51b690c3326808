/*
 * Finds the styles of a skin by id, through a map built on demand from the authored list.
 */
#include "foundations/toolkit/editor/editor_window_style.h"

#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(EditorWindowStyle);

std::shared_ptr<GUIStyle> GUIStyle::Button() {
  static const auto button = std::make_shared<GUIStyle>(GUIStyle{.name = "button"});
  return button;
}

void GUIStyle::Describe(Fields& fields) {
  fields("name", name);
  fields("textColor", textColor);
  fields("fontSize", fontSize);
}

void GUIStyleBinding::Describe(Fields& fields) {
  fields("id", _id);
  fields("style", _style);
}

const std::map<std::string, GUIStyleBinding>& EditorWindowStyle::Styles() {
  // Equal sizes count as already built. With 3 bindings but 2 ids they never match, and each call
  // refills the map with the same result.
  if (_styles.size() == _stylesList.size()) return _styles;
  for (const GUIStyleBinding& binding : _stylesList) _styles[binding.Id()] = binding;
  return _styles;
}

std::shared_ptr<GUIStyle> EditorWindowStyle::GetStyle(const std::string& name) {
  const auto& styles = Styles();
  const auto binding = styles.find(name);
  // A binding without a style gives null as well.
  return binding == styles.end() ? nullptr : binding->second.Style();
}

void EditorWindowStyle::Describe(Fields& fields) { fields("stylesList", _stylesList); }

}  // namespace vantor
