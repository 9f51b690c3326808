#pragma once

#include <memory>
#include <string>

#include "data/definitions/reference_base.h"

namespace vantor {

class Node;
class Sprite;

// A definition with a picture.
class ReferenceIcon : public ReferenceBase {
 public:
  void Describe(Fields& fields) override;

  // A sprite's resource path.
  virtual std::string Icon() const { return _icon; }
  void SetIcon(std::string icon) { _icon = std::move(icon); }

  // The icon and the parts, joined by underscores.
  virtual std::string GetIcon(const NameParts& additional = {}) const;
  // Null when there is no sprite at that path.
  virtual std::shared_ptr<Sprite> GetSprite(const NameParts& additional = {}) const;

 private:
  std::string _icon;
};

// A definition with a picture and a name.
class ReferenceName : public ReferenceIcon {
 public:
  void Describe(Fields& fields) override;

  // A translation key.
  virtual std::string Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

 protected:
  const std::string& StoredName() const { return _name; }
  // An empty name becomes "<id>.name".
  void NameAfterId();

 private:
  std::string _name;
};

// A definition that may have an object in the scene.
class Reference : public ReferenceName {
 public:
  void Describe(Fields& fields) override;

  // Authored as "prefab".
  const std::string& TemplatePath() const { return _prefab; }
  void SetTemplatePath(std::string path) { _prefab = std::move(path); }

  // The template that was assigned, or else the one at the path.
  Ref<Node> TemplateObject() const;
  void SetTemplateObject(Ref<Node> object) { _templateObject = std::move(object); }

 private:
  std::string _prefab;
  Ref<Node> _templateObject;
};

}  // namespace vantor
