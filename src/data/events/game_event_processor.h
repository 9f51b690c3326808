#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/links.h"

namespace vantor {

// Tells whether one event is running, and which kinds of bonus it lets through.
class GameEventProcessor {
 public:
  explicit GameEventProcessor(std::string id = "events");

  static void Construct(IPayer& dataService);

  void Describe(Fields& fields);

  bool Check() const;
  bool CheckBonusType(std::string_view bonusType) const;

 private:
  ReferenceGetter _eventReference;
  std::vector<std::string> _filterBonusTypes;
};

}  // namespace vantor
