/*
 * Pairs a currency name with a whole amount; code sets both by constructor and content through
 * Describe.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enum_table.h"

namespace vantor {

class Fields;

enum class ValutaName { None, Credits, Expa, Gold, Point, Money };
VANTOR_ENUM(ValutaName, None, Credits, Expa, Gold, Point, Money);

// An amount of a currency.
class Valuta {
 public:
  Valuta() = default;
  // A bare number means Credits, whereas the default constructor leaves the name at None.
  explicit Valuta(int32_t value) : Valuta(ValutaName::Credits, value) {}
  Valuta(ValutaName name, int32_t value) : _name(name), _value(value) {}

  ValutaName Name() const { return _name; }
  int32_t Value() const { return _value; }

  void Describe(Fields& fields);

 private:
  std::string _key;
  ValutaName _name = ValutaName::None;
  int32_t _value = 0;
};

}  // namespace vantor
