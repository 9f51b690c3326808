/*
 * Turns lists of values into text for debugging, either one line per element with index and type,
 * or a single chain.
 */
#include "foundations/extensions/collections.h"

#include "engine/core/text.h"

namespace vantor::ExtensionMethods {
namespace {

// Every kind but Object returns inside the switch; an enum gives the name of its own type.
std::string TypeNameOf(const Value& value) {
  switch (value.GetKind()) {
    case Value::Kind::Null:
      return "Null";
    case Value::Kind::Bool:
      return "Boolean";
    case Value::Kind::Int32:
      return "Int32";
    case Value::Kind::Int64:
      return "Int64";
    case Value::Kind::Float:
      return "Single";
    case Value::Kind::Double:
      return "Double";
    case Value::Kind::Text:
      return "String";
    case Value::Kind::Enum:
      return std::string(value.As<EnumValue>().table->TypeName());
    case Value::Kind::List:
      return "List";
    case Value::Kind::Dictionary:
      return "Dictionary";
    case Value::Kind::Object:
      break;
  }
  // Taken through a reference, typeid gives the object's actual class, not Object.
  const Object& object = *value.GetObject();
  return TypeName(typeid(object));
}

}  // namespace

// Skipped nulls still count in the index: 7, null, 8 gives lines [0] and [2]. An empty list gives
// just the line break.
std::string ToStringDebug(const ValueList& parameters) {
  std::string text = "\n";
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].IsNull()) continue;
    text += Format("[{0}]{1} ({2})\n", i, parameters[i], TypeNameOf(parameters[i]));
  }
  return text;
}

std::string ToStringDebugSimple(const ValueList& list) {
  std::string text;
  for (const Value& element : list) text += element.ToString() + " > ";
  return text;
}

}  // namespace vantor::ExtensionMethods
