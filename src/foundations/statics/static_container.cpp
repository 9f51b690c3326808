#include "foundations/statics/static_container.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace vantor {
namespace {

std::map<StaticType, Ref<IStatic>> slots;
std::map<StaticType, int32_t> lookUpCounts;

}  // namespace

void StaticContainer::Set(StaticType type, const Ref<IStatic>& object) { slots[type] = object; }

Ref<IStatic> StaticContainer::Get(StaticType type) { return slots[type]; }

void StaticContainer::ReportLookUp(StaticType type, bool isOfAnotherClass) {
  if (isOfAnotherClass)
    return Log::Info(Format("Static with type {0} not initialized! Fix IT!", type));

  const int32_t count = ++lookUpCounts[type];
  if (count > 1) Log::Warning(Format("Too more calls: {0}=>{1}", type, count));
}

bool ExtensionsBase::Exists(StaticType staticType) {
  const Ref<IStatic> object = StaticContainer::Get(staticType);
  return object && !object->IsEmpty();
}

}  // namespace vantor
