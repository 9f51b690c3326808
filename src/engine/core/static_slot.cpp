#include "engine/core/static_slot.h"

namespace vantor {
namespace {

// Built on first use, since statics of other files enter themselves while the program starts.
std::vector<StaticState*>& All() {
  static std::vector<StaticState*> all;
  return all;
}

}  // namespace

StaticState::StaticState() { All().push_back(this); }

std::string StaticState::Description() const { return TypeName(typeid(*this)); }

void StaticState::ClearAll() {
  for (StaticState* state : All()) state->Clear();
}

std::vector<std::string> StaticState::Filled() {
  std::vector<std::string> filled;
  for (const StaticState* state : All()) {
    if (!state->IsEmpty()) filled.push_back(state->Description());
  }
  return filled;
}

}  // namespace vantor
