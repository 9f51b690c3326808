/*
 * Finds item templates by path and copies them under a parent, through one shared factory. Both
 * forms of Create end in the one that takes a path, which also initialises the item. CopyTemplate
 * serves TryToCreate and leaves that step to the caller.
 */
#include "ui/items/items_factory.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/static_slot.h"
#include "foundations/extensions/rich_text.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ItemsFactory);

namespace {

StaticSlot<ItemsFactory> instance;

}  // namespace

Ref<ItemsFactory> ItemsFactory::Instance() {
  if (!instance) instance = Node::Create("ItemsFactory")->AddComponent<ItemsFactory>();
  return instance;
}

void ItemsFactory::SetInstance(const Ref<ItemsFactory>& factory) { instance = factory; }

Ref<IUIItem> ItemsFactory::Create(UIItemType type, const Ref<Node>& parent,
                                  const ValueList& parameters) {
  return Create(PathOf(EnumName(type)), parent, parameters);
}

Ref<IUIItem> ItemsFactory::Create(std::string_view path, const Ref<Node>& parent,
                                  const ValueList& parameters) {
  const Ref<Node> original = Content::LoadTemplate(path);
  if (!original) return nullptr;

  const auto item = Instantiate(original, {.parent = parent})->GetComponent<IUIItem>();
  if (item) item->Initialize(parameters);
  return item;
}

// A factory that wakes takes the slot over from any earlier one, and Instance makes its own only
// while the slot is empty.
void ItemsFactory::HandleWake() { instance = this; }

// With the default root, "Card" gives "UI/Items/ItemType/Card". The root can be changed, so the
// path is built anew for each call.
std::string ItemsFactory::PathOf(std::string_view name) {
  return pathToItems + "/ItemType/" + std::string(name);
}

Ref<Node> ItemsFactory::CopyTemplate(std::string_view name, const Ref<Node>& parent,
                                     bool (*isSuitable)(const Node&)) {
  const std::string path = PathOf(name);
  const Ref<Node> original = Content::LoadTemplate(path);
  // The template is tested before it is copied, so an unsuitable one leaves no stray copy under
  // the parent. It is logged just like a missing one.
  if (original && isSuitable(*original)) return Instantiate(original, {.parent = parent});

  Log::Error("Failed to load prefab for " + ExtensionMethods::Color(path, LogColor::kMagenta));
  return nullptr;
}

}  // namespace vantor
