/*
 * Keeps the singletons by type in one map and counts their typed look-ups in another. Clear
 * empties both together, so the next game counts from zero. The untyped Get, and Exists through
 * it, leaves the counts alone.
 */
#include "foundations/statics/static_container.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/static_slot.h"
#include "engine/core/text.h"

namespace vantor {
namespace {

// The look-ups are counted for each game, as though it had the process to itself.
struct Registry final : StaticState {
  bool IsEmpty() const override {
    // Tests the values because Get leaves an empty entry behind for a type that nobody has set.
    return std::ranges::none_of(slots, [](const auto& slot) { return bool(slot.second); });
  }
  void Clear() override {
    slots.clear();
    lookUpCounts.clear();
  }
  std::string Description() const override { return "StaticContainer"; }

  std::map<StaticType, Ref<IStatic>> slots;
  std::map<StaticType, int32_t> lookUpCounts;
};

Registry registry;

}  // namespace

void StaticContainer::Set(StaticType type, const Ref<IStatic>& object) {
  registry.slots[type] = object;
}

Ref<IStatic> StaticContainer::Get(StaticType type) { return registry.slots[type]; }

void StaticContainer::ReportLookUp(StaticType type, bool isOfAnotherClass) {
  if (isOfAnotherClass)
    return Log::Info(Format("Static with type {0} not initialized! Fix IT!", type));

  // Look-ups of an empty slot count too. The first passes silently, and the second logs "=>2".
  const int32_t count = ++registry.lookUpCounts[type];
  if (count > 1) Log::Warning(Format("Too more calls: {0}=>{1}", type, count));
}

bool ExtensionsBase::Exists(StaticType staticType) {
  const Ref<IStatic> object = StaticContainer::Get(staticType);
  return object && !object->IsEmpty();
}

}  // namespace vantor
