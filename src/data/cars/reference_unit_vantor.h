#pragma once

#include <vector>

#include "data/cars/reference_color_vantor.h"
#include "data/cars/reference_grade.h"
#include "data/prices/reference_price_ads.h"
#include "data/prices/reference_price_dependence.h"
#include "foundations/types/sound_getter.h"

namespace vantor {

class Mesh;

// How a car is unlocked, loot boxes aside.
enum class PageUnlock { Buy, Ads };
VANTOR_ENUM(PageUnlock, Buy, Ads);

// A car that the player can own. Its template is the model.
class ReferenceUnitVantor : public ReferenceSelectableObject {
 public:
  void Describe(Fields& fields) override;
  void AfterLoad() override;

  PageUnlock Page() const { return _page; }
  int64_t AdsCount() const { return _countAds; }
  const std::shared_ptr<ReferencePriceResource>& Price() const { return _price; }
  int64_t Rare() const { return _rare; }
  int64_t MaxRare() const { return _maxRare; }
  const SoundGetter& Engine() const { return _engine; }
  const std::shared_ptr<ReferenceColorsVantor>& Colors() const { return _colors; }

  const std::shared_ptr<ReferenceUnitGradesVantor>& Grades() const { return _grades; }
  void SetGrades(std::shared_ptr<ReferenceUnitGradesVantor> grades) { _grades = std::move(grades); }
  int64_t GradeCount() const;
  // An index outside the list gives the nearest grade.
  std::shared_ptr<ReferenceUnitGradeVantor> GetGrade(int64_t grade) const;
  // The cards of all grades together.
  int64_t Cards() const { return _cards; }

 private:
  void PrepareGrades();
  void PrepareColors();

  std::shared_ptr<ReferenceColorsVantor> _colors;
  PageUnlock _page = PageUnlock::Buy;
  int64_t _countAds = 4;
  SoundGetter _engine;
  std::shared_ptr<ReferencePriceResource> _price;
  int64_t _rare = -1;
  std::shared_ptr<ReferenceUnitGradesVantor> _grades;
  int64_t _maxRare = 4;
  std::shared_ptr<Mesh> _mesh;
  int64_t _cards = 0;
};

// The table of cars, and the prices that the garage shares between them.
class ReferenceUnitsVantor : public ReferenceList<ReferenceUnitVantor, ReferenceType::Units> {
 public:
  void Describe(Fields& fields) override;

  const std::shared_ptr<ReferencePriceGeometryProgression>& Price() const { return _price; }
  // A rarity past the end gives the last; throws OutOfRangeError when there is none.
  std::shared_ptr<ReferencePriceTableUniversal> GetPrice(int64_t rare) const;
  const std::shared_ptr<ReferencePriceAds>& PriceColor() const { return _priceColor; }
  // One ad towards a car that ads unlock.
  const std::shared_ptr<ReferencePriceAds>& PriceAds() const { return _priceAds; }

 private:
  std::shared_ptr<ReferencePriceGeometryProgression> _price;
  std::vector<std::shared_ptr<ReferencePriceTableUniversal>> _prices;
  std::shared_ptr<ReferencePriceAds> _priceColor;
  std::shared_ptr<ReferencePriceAds> _priceAds;
};

}  // namespace vantor
