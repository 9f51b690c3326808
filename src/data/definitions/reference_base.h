#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/links.h"
#include "engine/content/authored.h"
#include "engine/content/field_copying.h"
#include "engine/content/fields.h"
#include "engine/core/value.h"

namespace vantor {

// The words that pick a variant of a text key or an icon: {"name"}, {"lock"}.
using NameParts = std::vector<std::string>;

// A static thing that the game knows about: a resource, a level, a car, a price.
class IReference {
 public:
  virtual ~IReference() = default;

  virtual const std::string& Id() const = 0;
  virtual const std::string& ClearVersion() const = 0;
  virtual int64_t Order() const = 0;
  virtual ReferenceType Type() const = 0;
  // Whether lists show it.
  virtual bool Draw() const = 0;

  // The dictionary form: the fields that Describe lists, as content would write them, under a
  // "$type" that names the class. Reading it is loading; a key that is absent keeps its field.
  virtual DictionaryPtr Serialize() const = 0;
  virtual void Deserialize(const DictionaryPtr& dictionary) = 0;
};

// Base of every definition.
class ReferenceBase : public Authored, public IReference {
 public:
  static void Construct(IReferenceSource& referencesService, IPayer& dataService);

  void Describe(Fields& fields) override;
  DictionaryPtr Serialize() const override;
  void Deserialize(const DictionaryPtr& dictionary) override;

  const std::string& Id() const override { return _id; }
  void SetId(std::string id) { _id = std::move(id); }
  int64_t Order() const override { return _order; }
  void SetOrder(int64_t order) { _order = order; }
  ReferenceType Type() const override { return _type; }
  void SetType(ReferenceType type) { _type = type; }
  const std::string& ClearVersion() const override { return _clearVersion; }
  bool Draw() const override { return _draw; }
  const std::string& ShortCode() const { return _shortCode; }

  // A translation key: the id and the parts, joined by dots.
  virtual std::string GetString(const NameParts& strings = {}) const;

  // The player's record of this definition, or null.
  std::shared_ptr<vantor::Data> Data() const;

 private:
  std::string _id;
  ReferenceType _type = ReferenceType::None;
  int64_t _order = -1;
  std::string _clearVersion;
  bool _draw = true;
  std::string _shortCode;
};

// Builds a definition or a list of definitions from its dictionary form.
template <class T>
std::shared_ptr<T> FromDictionary(const DictionaryPtr& dictionary) {
  auto result = std::make_shared<T>();
  result->Deserialize(dictionary);
  return result;
}

// A definition of the class that the dictionary form names, or else a T; null when the named
// class is not a T.
template <class T>
std::shared_ptr<T> FromNamedDictionary(const DictionaryPtr& dictionary) {
  std::shared_ptr<T> result;
  if (dictionary && dictionary->Contains("$type")) {
    std::shared_ptr<Authored> named = ContentTypes::Create(dictionary->At("$type").ToString());
    result = std::dynamic_pointer_cast<T>(named);
  } else if constexpr (!std::is_abstract_v<T>) {
    result = std::make_shared<T>();
  }
  if (result) result->Deserialize(dictionary);
  return result;
}

// Null for a nested object that is missing.
template <class T>
DictionaryPtr SerializeOrNull(const std::shared_ptr<T>& nested) {
  return nested ? nested->Serialize() : nullptr;
}

// A definition of the same class read from the original's dictionary form, so that it has every
// field that Describe lists and shares only what content shares, assets loaded by path.
template <class T>
std::shared_ptr<T> CloneOf(const T& original) {
  std::shared_ptr<T> clone = std::dynamic_pointer_cast<T>(
      std::shared_ptr<Authored>(CreateSameType(dynamic_cast<const Authored&>(original))));
  clone->Deserialize(original.Serialize());
  return clone;
}

}  // namespace vantor
