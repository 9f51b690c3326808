#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/authored.h"
#include "engine/core/math.h"

namespace vantor {

// How a content editor draws one kind of control.
struct GUIStyle {
  // The default skin's "button".
  static std::shared_ptr<GUIStyle> Button();

  void Describe(Fields& fields);

  std::string name;
  Color textColor = kWhite;
  int32_t fontSize = 0;
};

class GUIStyleBinding {
 public:
  GUIStyleBinding() = default;
  GUIStyleBinding(std::string id, std::shared_ptr<GUIStyle> style)
      : _id(std::move(id)), _style(std::move(style)) {}

  const std::string& Id() const { return _id; }
  const std::shared_ptr<GUIStyle>& Style() const { return _style; }

  void Describe(Fields& fields);

 private:
  std::string _id;
  std::shared_ptr<GUIStyle> _style;
};

// The skin of a content editor's windows: styles by id.
class EditorWindowStyle : public Asset {
 public:
  // Of two bindings with one id the later wins.
  const std::map<std::string, GUIStyleBinding>& Styles();
  // Null for an unknown name.
  std::shared_ptr<GUIStyle> GetStyle(const std::string& name);

  void Describe(Fields& fields) override;

 private:
  std::vector<GUIStyleBinding> _stylesList;
  std::map<std::string, GUIStyleBinding> _styles;
};

}  // namespace vantor
