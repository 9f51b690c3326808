#pragma once

#include <vector>

#include "data/definitions/reference_collection.h"
#include "data/prices/reference_price_resource.h"
#include "data/selectable/reference_selectable_object.h"

namespace vantor {

class Material;

// One paint of one car.
class ReferenceColorVantor : public ReferenceSelectableObject {
 public:
  ReferenceColorVantor();

  void Describe(Fields& fields) override;

  // As the garage's swatch shows it.
  vantor::Color Color() const { return _color; }
  // The texture-coordinate set that paints the model.
  int32_t UvIndex() const { return _uvIndex; }
  const std::shared_ptr<vantor::Material>& Material() const { return _material; }
  const std::shared_ptr<ReferencePriceResource>& Price() const { return _price; }
  const std::vector<Vec2>& UV() const { return _uv; }
  void SetUV(std::vector<Vec2> uv) { _uv = std::move(uv); }

 private:
  vantor::Color _color = kWhite;
  int32_t _uvIndex = 1;
  std::shared_ptr<vantor::Material> _material;
  std::shared_ptr<ReferencePriceResource> _price;
  std::vector<Vec2> _uv;
};

// The paints of one car; the first is the one it comes in.
class ReferenceColorsVantor : public ReferenceList<ReferenceColorVantor, ReferenceType::Colors> {};

}  // namespace vantor
