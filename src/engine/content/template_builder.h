#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace vantor {

class Source;

// Turns a template's JSON (docs/content.md) into nodes. The whole tree stands before any field is
// read, so that a reference may point forwards.
class TemplateBuilder {
 public:
  TemplateBuilder(std::string path, const Value& json);

  std::unique_ptr<Node> BuildNodes();
  void ReadComponents();

 private:
  struct Unread {
    Component* component;
    std::string key;
    Value fields;
  };

  std::unique_ptr<Node> Build(const Value& json, const std::string& parentPlace);
  void AddComponents(Node& node, const Source& components);

  std::string _path;
  Value _expanded;
  std::vector<Unread> _unread;
};

}  // namespace vantor
