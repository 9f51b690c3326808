#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene.h"
#include "ui/items/ui_item.h"

namespace vantor {

// Marks a class that makes things.
class IFactory {
 public:
  virtual ~IFactory() = default;
};

// Makes list items by their kind.
class IItemsFactory : public IFactory {
 public:
  // Empty, without a word, when there is no such template.
  virtual Ref<IUIItem> Create(UIItemType type, const Ref<Node>& parent,
                              const ValueList& parameters) = 0;

  // Throws InvalidCastError for an item of another class.
  template <class T>
  Ref<T> Create(UIItemType type, const Ref<Node>& parent, const ValueList& parameters) {
    const Ref<IUIItem> item = Create(type, parent, parameters);
    if (item && !item.As<T>()) throw InvalidCastError(EnumName(type) + " is no " + TypeName<T>());
    return item.As<T>();
  }
};

// Copies the templates of list items into screens.
class ItemsFactory : public Component, public IItemsFactory {
 public:
  static inline std::string pathToItems = "UI/Items";

  // Made on first use.
  static Ref<ItemsFactory> Instance();
  static void SetInstance(const Ref<ItemsFactory>& factory);

  // These initialise the item. A copy without an item component stays where it was put.
  using IItemsFactory::Create;
  Ref<IUIItem> Create(UIItemType type, const Ref<Node>& parent,
                      const ValueList& parameters) override;
  Ref<IUIItem> Create(std::string_view path, const Ref<Node>& parent, const ValueList& parameters);

  // These do not, and log a template that is missing. Without a name, it is that of the class.
  template <class T>
  static bool TryToCreate(const Ref<Node>& parent, std::string_view name, Ref<T>& item) {
    const Ref<Node> copy = CopyTemplate(name, parent, &Carries<T>);
    item = copy ? copy->GetComponent<T>() : nullptr;
    return static_cast<bool>(item);
  }
  template <class T>
  static bool TryToCreate(const Ref<Node>& parent, Ref<T>& item) {
    return TryToCreate(parent, TypeName<T>(), item);
  }

 protected:
  void HandleWake() override;

 private:
  template <class T>
  static bool Carries(const Node& node) {
    return static_cast<bool>(node.GetComponent<T>());
  }

  static std::string PathOf(std::string_view name);
  static Ref<Node> CopyTemplate(std::string_view name, const Ref<Node>& parent,
                                bool (*isSuitable)(const Node&));
};

namespace ExtensionMethods {

template <class T>
Ref<T> Create(UIItemType type, const Ref<Node>& root, const ValueList& parameters = {}) {
  return ItemsFactory::Instance()->Create<T>(type, root, parameters);
}

}  // namespace ExtensionMethods

}  // namespace vantor
