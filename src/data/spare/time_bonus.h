#pragma once

#include <memory>

#include "data/prices/reference_price_ads.h"
#include "data/prices/reference_price_resource.h"
#include "data/records/data_collection.h"
#include "data/spare/reference_bonus.h"
#include "data/stats/settings.h"

namespace vantor {

enum class BonusClass { None, Speed, Radius, X2, Plus10, Magnet };
VANTOR_ENUM(BonusClass, None, Speed, Radius, X2, Plus10, Magnet);

// A boost that lasts for a time. Its Duration stat is the length of one activation, and that stat's
// maximum the most time that may be left.
class ReferenceTimeBonus : public ReferenceBonus {
 public:
  void Describe(Fields& fields) override;

  const std::shared_ptr<ReferencePriceResource>& Price() const { return _price; }
  const std::shared_ptr<ReferencePriceAds>& AdsPrice() const { return _adsPrice; }
  const std::shared_ptr<vantor::Settings>& Settings() const { return _settings; }

 private:
  std::shared_ptr<ReferencePriceResource> _price;
  std::shared_ptr<ReferencePriceAds> _adsPrice;
  std::shared_ptr<vantor::Settings> _settings = std::make_shared<vantor::Settings>();
};

class ReferenceTimeBonusClass : public ReferenceTimeBonus {
 public:
  void Describe(Fields& fields) override;

  vantor::BonusClass BonusClass() const { return _bonusClass; }

 private:
  vantor::BonusClass _bonusClass = vantor::BonusClass::None;
};

// When the player's time bonus ends.
class DataTimeBonus : public Data {
 public:
  using Data::Data;

  std::shared_ptr<ReferenceTimeBonus> Reference() const {
    return ReferenceAs<ReferenceTimeBonus>();
  }

  double EndTS() const { return _endTS; }
  void SetEndTS(double timeStamp) { _endTS = timeStamp; }
  // The seconds left, unclamped: below 0 once the bonus has ended.
  const std::shared_ptr<Clamper>& Left() const;
  float GetBonus(SettingName name) const override;

  // Adds one duration to the time that is left.
  bool Activate();
  void SetCallback(PayCallback callback) { _callback = std::move(callback); }
  void OnPay(bool result);
  bool Reward(const IPrice* price, int64_t count, bool validated) override;

  DictionaryPtr Serialize() const override;
  void Load(const DictionaryPtr& data) override;

 private:
  std::shared_ptr<Clamper> Stat(SettingName name) const;

  PayCallback _callback;
  double _endTS = 0;
  mutable std::shared_ptr<Clamper> _left;
};

class DataTimeBonusClass : public DataTimeBonus {
 public:
  using DataTimeBonus::DataTimeBonus;

  std::shared_ptr<ReferenceTimeBonusClass> Reference() const {
    return ReferenceAs<ReferenceTimeBonusClass>();
  }
};

class DataTimeBonuses
    : public TypedDataCollection<DataTimeBonus, ReferenceCollection, ReferenceType::TimeBonuses> {
 public:
  using TypedDataCollection::TypedDataCollection;
};

}  // namespace vantor
