/*
 * Keeps a factory for each registered class under its name and under its C++ type, so that content
 * can create it by either.
 */
#include "engine/content/authored.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace vantor {

namespace {

struct Registry {
  // The transparent comparison lets a string_view be looked up without making a string.
  std::map<std::string, ContentTypes::Factory, std::less<>> byName;
  std::unordered_map<std::type_index, ContentTypes::Factory> byType;
};

Registry& TheRegistry() {
  // Made at first use, because Register runs while the statics of other source files are
  // initialized, in no fixed order among files.
  static Registry registry;
  return registry;
}

template <class Map, class Key>
std::unique_ptr<Authored> CreateFrom(const Map& factories, const Key& key) {
  const auto factory = factories.find(key);
  return factory == factories.end() ? nullptr : factory->second();
}

}  // namespace

bool ContentTypes::Register(const std::type_info& type, Factory factory) {
  TheRegistry().byType.emplace(type, factory);
  // The first factory under a name stays; a second one is ignored and gives false.
  return TheRegistry().byName.emplace(TypeName(type), factory).second;
}

std::vector<std::string> ContentTypes::Names() {
  std::vector<std::string> names;
  for (const auto& entry : TheRegistry().byName) names.push_back(entry.first);
  return names;
}

std::unique_ptr<Authored> ContentTypes::Create(std::string_view name) {
  return CreateFrom(TheRegistry().byName, name);
}

std::unique_ptr<Authored> ContentTypes::Create(const std::type_info& type) {
  return CreateFrom(TheRegistry().byType, std::type_index(type));
}

}  // namespace vantor
