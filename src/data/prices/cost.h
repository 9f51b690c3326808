#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundations/types/valuta.h"

namespace vantor {

// Amounts in several currencies. As a plain number it is its amount of credits.
class Cost {
 public:
  Cost() = default;
  Cost(int32_t value);
  Cost(ValutaName valuta, int32_t value);
  explicit Cost(std::vector<Valuta> valutas);

  void Describe(Fields& fields);

  // -1 for a currency that it does not hold. Throws ArgumentError when any is held twice.
  int32_t GetCost(ValutaName name) const;
  operator int32_t() const { return GetCost(ValutaName::Credits); }
  // The first amount.
  std::string ToString() const;

 private:
  std::vector<Valuta> _valutas;
};

}  // namespace vantor
