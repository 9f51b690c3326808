#pragma once

#include "data/definitions/reference.h"

namespace vantor {

// Base of the permanent and the time bonus definitions.
class ReferenceBonus : public Reference {};

}  // namespace vantor
