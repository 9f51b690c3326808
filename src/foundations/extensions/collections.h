#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "foundations/types/ui_item_type.h"

namespace vantor {

// Something with a number of its own that a list can show.
class IEntity {
 public:
  virtual ~IEntity() = default;

  virtual int32_t ID() const = 0;
  virtual std::string Name() const = 0;
  virtual std::string Description() const = 0;
  virtual std::string Icon() const = 0;
  virtual UIItemType ItemType() const = 0;
};

namespace CollectionExtension {

// Takes a collection or a pointer to one.
template <class Collection>
bool IsNullOrEmpty(const Collection& source) {
  if constexpr (requires { *source; }) {
    return !source || IsNullOrEmpty(*source);
  } else {
    return std::begin(source) == std::end(source);
  }
}

}  // namespace CollectionExtension

namespace ExtensionMethods {

// Casts every element up or down. Empty ones stay empty; one of another class throws.
template <class To, class From>
std::vector<std::shared_ptr<To>> Convert(const std::vector<std::shared_ptr<From>>& items) {
  std::vector<std::shared_ptr<To>> converted;
  for (const auto& item : items) {
    converted.push_back(std::dynamic_pointer_cast<To>(item));
    if (item && !converted.back()) throw InvalidCastError("An item is not a " + TypeName<To>());
  }
  return converted;
}

template <class Collection>
auto ToList(const Collection& items) {
  return std::vector(std::begin(items), std::end(items));
}

// Keys pointers to entities by their ID; the last of an ID wins.
template <class Collection>
auto ToDicrionary(const Collection& entities) {
  std::map<int32_t, std::ranges::range_value_t<Collection>> byId;
  for (const auto& entity : entities) byId[Require(entity).ID()] = entity;
  return byId;
}

// Copies the fields that the object's Describe lists, and all that they own.
template <class T>
std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& other) {
  if constexpr (!Described<T>) {
    Log::Error("Error of Deep Copy! The type must be serializable.");
    throw NotSupportedError(TypeName<T>() + " does not describe its fields");
  } else {
    if (!other) Log::Error("Error of Deep Copy! The object is null.");
    return CopyInline(Require(other), {});
  }
}

// A line for each element that is not null, with its index and type.
std::string ToStringDebug(const ValueList& parameters);
// Each element followed by " > ".
std::string ToStringDebugSimple(const ValueList& list);

template <class T>
std::string ToStringDebug(const std::vector<T>& list) {
  return ToStringDebug(ValueList(list.begin(), list.end()));
}

template <class T>
std::string ToStringDebugSimple(const std::vector<T>& list) {
  return ToStringDebugSimple(ValueList(list.begin(), list.end()));
}

}  // namespace ExtensionMethods

}  // namespace vantor
