#include "engine/content/field_copying.h"

#include "engine/content/content.h"

namespace vantor {

std::unique_ptr<Authored> CreateSameType(const Authored& original) {
  const std::type_info& type = typeid(original);
  if (auto copy = ContentTypes::Create(type)) return copy;
  throw InvalidOperationError(TypeName(type) + " cannot be copied: it is not a content type");
}

}  // namespace vantor
