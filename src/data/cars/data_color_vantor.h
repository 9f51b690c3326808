#pragma once

#include "data/cars/reference_color_vantor.h"
#include "data/selectable/data_selectable_object.h"

namespace vantor {

class DataColorsVantor;

// Whether the player owns one paint of one car.
class DataColorVantor : public DataSelectableObject {
 public:
  explicit DataColorVantor(std::shared_ptr<IReference> reference);

  std::shared_ptr<ReferenceColorVantor> Reference() const {
    return ReferenceAs<ReferenceColorVantor>();
  }
  Ref<DataColorsVantor> DataCollection() const;

  bool Bought() const { return _bought; }
  bool Available() const { return _bought; }
  bool Buy();
  // For a payment that was made elsewhere.
  bool OnBuy(bool success);

  DictionaryPtr Serialize() const override;
  void Deserialize(const DictionaryPtr& data) override;

 private:
  bool _bought;
};

// The paints of one car and the one it wears. They are saved inside the car's record.
class DataColorsVantor
    : public TypedSelectableObjects<DataColorVantor, ReferenceColorsVantor, ReferenceType::Colors> {
 public:
  using TypedSelectableObjects::TypedSelectableObjects;
};

}  // namespace vantor
