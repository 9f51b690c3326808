/*
 * Binds a parameter's name and number to content keys.
 */
#include "data/events/parameter_value.h"

#include "engine/content/content.h"

namespace vantor {

void ParameterValue::Describe(Fields& fields) {
  fields("key", _key);
  fields("value", _value);
}

}  // namespace vantor
