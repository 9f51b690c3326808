#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/definitions/reference_base.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "foundations/types/setting_name.h"

namespace vantor {

class IPrice;
class Settings;

// The player's values for one definition. Base of every record kind.
class Data : public Object {
 public:
  // A fresh record with a new id. The definition is null only for a saved record whose definition
  // is gone.
  explicit Data(std::shared_ptr<IReference> reference);
  Data(const Data&) = delete;
  Data& operator=(const Data&) = delete;

  static void Construct(IReferenceSource& referencesService, IPayer& dataService);

  // A saved value has changed. The collection listens, and has its file rewritten.
  Event<> OnChangedItem;
  void Send() { OnChangedItem.Raise(); }

  const std::string& Id() const { return _id; }
  const std::string& ReferenceId() const { return _referenceId; }
  const std::shared_ptr<IReference>& Reference() const { return _reference; }
  virtual ReferenceType Type() const { return _type; }
  void SetType(ReferenceType type) { _type = type; }
  // Whether the saved form has a "type".
  virtual bool SaveRefType() const { return true; }

  // The collection that holds the record, or else the game's collection of its kind.
  Ref<vantor::DataCollection> DataCollection() const;
  void SetDataCollection(Ref<vantor::DataCollection> collection);

  const std::string& InstanceId() const { return _instanceId; }
  void SetInstanceId(std::string id);
  bool DebugEnabled() const { return _debugEnabled; }
  void SetDebugEnabled(bool isEnabled) { _debugEnabled = isEnabled; }
  // The definition's clear version under which the record was last reset.
  const std::string& ClearVersion() const { return _clearVersion; }
  void SetClearVersion(std::string version) { _clearVersion = std::move(version); }

  // What these mean is up to each kind.
  virtual double Score() const { return _score; }
  virtual void SetScore(double score) {
    if (IsSavableReal(score, "The score of", ReferenceId())) _score = score;
  }
  virtual double AmountValue() const { return 0; }
  virtual void SetAmountValue(double) {}
  virtual std::string AmountString() const;
  virtual std::shared_ptr<Settings> GetDataSettings() const { return nullptr; }
  virtual float GetBonus(SettingName) const { return 0; }
  virtual void Set(const ValueList&) {}
  virtual void Reset() { Send(); }
  virtual void Dispose() {}

  // The record's side of a payment. A reward that is not validated is held apart, unsaved, until
  // ValidateReward.
  virtual int64_t GetMaximumCount(const IPrice&) const { return 0; }
  virtual bool CheckPay(const IPrice&, int64_t /*count*/) const { return true; }
  virtual bool Pay(const IPrice&, int64_t /*count*/) { return true; }
  virtual bool Reward(const IPrice*, int64_t /*count*/, bool /*validated*/) { return true; }
  virtual void ValidateReward() {}

  virtual DictionaryPtr Serialize() const;
  virtual void Deserialize(const DictionaryPtr& data);
  // The first reading of a record that comes from a save.
  virtual void Load(const DictionaryPtr& data) { Deserialize(data); }

  // The definition id in a record's saved form.
  static std::string ReadReferenceId(const DictionaryPtr& data);

 protected:
  template <class T>
  std::shared_ptr<T> ReferenceAs() const {
    return std::dynamic_pointer_cast<T>(_reference);
  }

 private:
  std::shared_ptr<IReference> _reference;
  Ref<vantor::DataCollection> _dataCollection;
  std::string _id;
  std::string _referenceId;
  ReferenceType _type = ReferenceType::None;
  std::string _instanceId;
  bool _debugEnabled = false;
  std::string _clearVersion;
  double _score = 0;
};

}  // namespace vantor
