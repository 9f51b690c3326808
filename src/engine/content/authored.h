#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

namespace vantor {

class Fields;

// An object whose fields come from content. A plain struct needs no base for that: a
// `void Describe(Fields&)` of its own is enough.
class Authored : public Object {
 public:
  // Lists every authored field once, the base class's first. Serves loading and copying.
  virtual void Describe(Fields&) {}

  // Runs once the fields have been loaded or copied. Do not rely on other components here.
  virtual void AfterLoad() {}
};

// Authored data that is loaded once and shared by all that name it: a mesh, a clip, a config.
class Asset : public Authored {
 public:
  // The resource path it was loaded from; empty for one written inline or made in code.
  const std::string& AssetPath() const { return _assetPath; }
  void SetAssetPath(std::string path) { _assetPath = std::move(path); }

 private:
  std::string _assetPath;
};

// The classes that content can name: components, and the "$type" of a polymorphic field or asset.
namespace ContentTypes {

using Factory = std::unique_ptr<Authored> (*)();

bool Register(const std::type_info& type, Factory factory);

// Every registered name, in order.
std::vector<std::string> Names();

// Null for a class that is not registered.
std::unique_ptr<Authored> Create(std::string_view name);
std::unique_ptr<Authored> Create(const std::type_info& type);

}  // namespace ContentTypes

// Registers a default-constructible class under its own name. Use in its source file.
#define VANTOR_CONTENT_TYPE(Type)                                                              \
  [[maybe_unused]] static const bool k##Type##IsRegistered = ::vantor::ContentTypes::Register( \
      typeid(Type),                                                                            \
      []() -> std::unique_ptr<::vantor::Authored> { return std::make_unique<Type>(); })

}  // namespace vantor
