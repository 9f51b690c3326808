#pragma once

#include <memory>

#include "engine/content/content.h"

namespace vantor {

// One of the content types that pass the filter, picked by the seed; null when there is none.
std::shared_ptr<Authored> CreateSomeType(ObjectFilter filter, int seed);

// Gives every listed field a value unlike the one it has, nested objects included: each list and
// map gains an entry, and each empty optional and pointer a value, before what they hold is
// varied too. Shared assets keep theirs. The seed makes the values differ from one field to the
// next; then AfterLoad runs, as after loading.
template <class T>
void Vary(T& object, int& seed);

class FieldVariation : public FieldVisitor {
 public:
  explicit FieldVariation(int& seed) : _seed(seed) {}

  void Visit(bool& field) override { field = !field; }
  void Visit(int32_t& field) override { field += Next(); }
  void Visit(int64_t& field) override { field += Next(); }
  void Visit(float& field) override { field += static_cast<float>(Next()); }
  void Visit(double& field) override { field += Next(); }
  void Visit(std::string& field) override;
  void Visit(Value& field) override;
  void Visit(Vec2& field) override { VaryVector(field); }
  void Visit(Vec3& field) override { VaryVector(field); }
  void Visit(Vec4& field) override { VaryVector(field); }
  void Visit(Color& field) override;
  void VisitMember(int32_t& member, const EnumTable& table) override;

  bool Fills() const override { return true; }
  std::string NewKey() override;
  std::shared_ptr<Authored> Create(ObjectFilter filter) override;

 private:
  int Next() { return ++_seed; }
  template <class Vector>
  void VaryVector(Vector& field) {
    const int seed = Next();
    for (int i = 0; i < Vector::length(); ++i) field[i] += static_cast<float>(seed + i);
  }

  int& _seed;
};

template <class T>
void Vary(T& object, int& seed) {
  FieldVariation variation(seed);
  Fields::Visit(object, variation);
}

}  // namespace vantor
