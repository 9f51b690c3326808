/*
 * Holds a list of currency amounts and answers for one currency or for the first entry. The order
 * of the list matters only to ToString.
 */
#include "data/prices/cost.h"

#include <map>

#include "engine/content/content.h"

namespace vantor {

Cost::Cost(int32_t value) : Cost(ValutaName::Credits, value) {}

Cost::Cost(ValutaName valuta, int32_t value) : _valutas{Valuta(valuta, value)} {}

Cost::Cost(std::vector<Valuta> valutas) : _valutas(std::move(valutas)) {}

void Cost::Describe(Fields& fields) { fields("valutas", _valutas); }

int32_t Cost::GetCost(ValutaName name) const {
  // The whole list is gone through before the lookup, so a currency held twice throws even when
  // another one is asked for.
  std::map<ValutaName, int32_t> amounts;
  for (const Valuta& valuta : _valutas) {
    if (!amounts.emplace(valuta.Name(), valuta.Value()).second) {
      throw ArgumentError("The cost has two amounts of " + EnumName(valuta.Name()));
    }
  }
  const auto found = amounts.find(name);
  return found == amounts.end() ? -1 : found->second;
}

std::string Cost::ToString() const {
  if (_valutas.empty()) throw OutOfRangeError("The cost has no amounts");
  return std::to_string(_valutas.front().Value());
}

}  // namespace vantor
