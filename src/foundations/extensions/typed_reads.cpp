#include "foundations/extensions/typed_reads.h"

#include "engine/core/text.h"

namespace vantor {

int32_t detail::ParseStoredEnum(const Value& stored, const EnumTable& table) {
  if (stored.IsNull()) throw ArgumentNullError("value");

  const auto name = stored.As<std::string>();
  const auto member = table.Find(name, /*ignoreCase=*/true);
  if (!member) throw ArgumentError(Format("{0} has no member '{1}'", table.TypeName(), name));
  return *member;
}

}  // namespace vantor
