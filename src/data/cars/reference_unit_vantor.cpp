/*
 * Loads cars and their shared price table, then completes each car once its fields are in.
 * AfterLoad rejects a car without grades, fills in defaults, and numbers the grades and marks the
 * paints from their positions in the lists. The getters rely on that pass, the card total above
 * all.
 */
#include "data/cars/reference_unit_vantor.h"

#include <algorithm>

#include "data/currencies.h"
#include "engine/render/mesh.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceUnitVantor);
VANTOR_CONTENT_TYPE(ReferenceUnitsVantor);

void ReferenceUnitVantor::Describe(Fields& fields) {
  ReferenceSelectableObject::Describe(fields);
  fields("colors", _colors);
  fields("page", _page);
  fields("countAds", _countAds);
  fields("engine", _engine);
  fields("price", _price);
  fields("rare", _rare);
  fields("grades", _grades);
  fields("maxRare", _maxRare);
  fields("mesh", _mesh);
}

void ReferenceUnitVantor::AfterLoad() {
  // Comes first because a missing grade list also counts as 0, so PrepareGrades can use the list
  // without a null check.
  if (GradeCount() == 0) throw ContentError("The car \"" + Id() + "\" has no grades");
  // PrepareColors goes through this list unchecked, so a car without paints needs an empty one.
  if (!_colors) _colors = std::make_shared<ReferenceColorsVantor>();
  if (_price && _price->ResourceId().empty()) _price->SetResourceId(kMoneyId);

  NameAfterId();
  PrepareGrades();
  PrepareColors();
}

int64_t ReferenceUnitVantor::GradeCount() const {
  return _grades ? std::ssize(_grades->List()) : 0;
}

std::shared_ptr<ReferenceUnitGradeVantor> ReferenceUnitVantor::GetGrade(int64_t grade) const {
  if (GradeCount() == 0) throw OutOfRangeError("The car \"" + Id() + "\" has no grades");
  // With three grades, 7 gives the one at index 2 and -1 the one at index 0.
  return _grades->List()[Clamp<int64_t>(grade, 0, GradeCount() - 1)];
}

void ReferenceUnitVantor::PrepareGrades() {
  // Starting from zero keeps a second pass from doubling the total.
  _cards = 0;
  for (int64_t level = 0; level < GradeCount(); ++level) {
    const auto grade = GetGrade(level);
    grade->SetLevel(level);
    grade->SetId(Id() + ".grades." + std::to_string(level));
    Require(grade->Price()).SetResourceId(kMoneyId);
    _cards += grade->Cards();
  }
  // The ids have just been rewritten, and an index built earlier would still hold the old ones.
  _grades->ForgetIndexes();
}

void ReferenceUnitVantor::PrepareColors() {
  for (const auto& color : _colors->List()) {
    const bool isFirst = color == _colors->List().front();
    color->SetIsDefault(isFirst);
    // The first paint uses the mesh's set 0 and all others set 1; without a mesh the authored
    // coordinates stay.
    if (_mesh) color->SetUV(_mesh->Uvs(isFirst ? 0 : 1));
  }
}

void ReferenceUnitsVantor::Describe(Fields& fields) {
  ReferenceList::Describe(fields);
  fields("price", _price);
  fields("prices", _prices);
  fields("priceColor", _priceColor);
  fields("priceAds", _priceAds);
}

std::shared_ptr<ReferencePriceTableUniversal> ReferenceUnitsVantor::GetPrice(int64_t rare) const {
  // With three prices, rarity 5 becomes 2. An empty list gives -1, which throws just as a negative
  // rarity does.
  rare = std::min<int64_t>(rare, std::ssize(_prices) - 1);
  if (rare < 0) throw OutOfRangeError("There is no price for that rarity");
  return _prices[rare];
}

}  // namespace vantor
