/*
 * Changes fields to values they do not have, drawing numbers from a counter that the caller owns,
 * so successive changes differ. The same counter picks which content type fills an empty pointer.
 */
#include "support/field_variation.h"

#include <string>
#include <vector>

namespace vantor {

std::shared_ptr<Authored> CreateSomeType(ObjectFilter filter, int seed) {
  std::vector<std::shared_ptr<Authored>> candidates;
  for (const std::string& name : ContentTypes::Names()) {
    std::shared_ptr<Authored> made = ContentTypes::Create(name);
    if (filter(*made)) candidates.push_back(std::move(made));
  }
  return candidates.empty() ? nullptr : candidates[seed % candidates.size()];
}

void FieldVariation::Visit(std::string& field) { field += "~" + std::to_string(Next()); }

void FieldVariation::Visit(Value& field) { field = "~" + std::to_string(Next()); }

void FieldVariation::Visit(Color& field) {
  Next();
  // Each channel jumps to the other side of 0.5: a red of 0.2 becomes 0.75, and 0.75 becomes 0.25.
  field = Color{field.r > 0.5f ? 0.25f : 0.75f, field.g > 0.5f ? 0.125f : 0.625f,
                field.b > 0.5f ? 0.375f : 0.875f, field.a > 0.5f ? 0.5f : 1.0f};
}

void FieldVariation::VisitMember(int32_t& member, const EnumTable& table) {
  const int seed = Next();
  const auto& members = table.Members();
  // Searches from a place set by the seed for the first different value. With values 0, 1, 2, a
  // member of 1 and seed 4, index 1 is passed over and index 2 taken. An enum with no other value
  // stays unchanged.
  for (size_t i = 0; i < members.size(); ++i) {
    const auto& other = members[(i + seed) % members.size()];
    if (other.value != member) return void(member = other.value);
  }
}

std::string FieldVariation::NewKey() { return "key~" + std::to_string(Next()); }

std::shared_ptr<Authored> FieldVariation::Create(ObjectFilter filter) {
  return CreateSomeType(filter, Next());
}

}  // namespace vantor
