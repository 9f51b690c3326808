/*
 * Holds the player's record of a feature, which opens through a reward or through a counter. The
 * base class answers Opened from its saved flag. DataFeatureLong compares the live counter with
 * the target instead, and sets the flag as well when a change finds the target reached.
 */
#pragma once

#include "data/features/reference_feature.h"
#include "data/records/data_collection.h"

namespace vantor {

class DataLong;

// Whether a feature is open, and whether the player has been shown it.
class DataFeature : public Data {
 public:
  using Data::Data;

  std::shared_ptr<ReferenceFeature> Reference() const { return ReferenceAs<ReferenceFeature>(); }

  bool Show() const { return _show; }
  void SetShow();
  bool Available() const { return _available; }
  virtual bool Opened() const { return _available; }
  // Does nothing here, so a caller can subscribe a feature without knowing its class.
  virtual void Subscribe() {}

  // Any reward opens it.
  bool Reward(const IPrice* price, int64_t count, bool validated) override;

  DictionaryPtr Serialize() const override;
  void Deserialize(const DictionaryPtr& data) override;

 protected:
  // Sends nothing itself; both callers follow it with Send.
  void MakeAvailable() { _available = true; }

 private:
  bool _show = false;
  bool _available = false;
};

// A feature that follows a counter once subscribed.
class DataFeatureLong : public DataFeature {
 public:
  using DataFeature::DataFeature;

  // Hides the base method, which is not virtual, so a call through DataFeature still gives the
  // base type.
  std::shared_ptr<ReferenceFeatureLong> Reference() const {
    return ReferenceAs<ReferenceFeatureLong>();
  }

  bool Opened() const override;
  void Subscribe() override;
  void OnChangedLong();

 private:
  std::shared_ptr<DataLong> Counter() const;

  Subscription _counterChanged;
};

class DataFeatures
    : public TypedDataCollection<DataFeature, ReferenceFeatures, ReferenceType::Features> {
 public:
  using TypedDataCollection::TypedDataCollection;
};

// Shares the Features kind with DataFeatures but holds other record and definition classes.
class DataFeaturesLong
    : public TypedDataCollection<DataFeatureLong, ReferenceFeaturesLong, ReferenceType::Features> {
 public:
  using TypedDataCollection::TypedDataCollection;
};

}  // namespace vantor
