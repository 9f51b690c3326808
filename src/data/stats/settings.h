#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/definitions/reference_collection.h"
#include "data/stats/setting.h"

namespace vantor {

class ISettingsContainer;

// A stat block. In content it is an object keyed by stat, each a number or a bounded value:
//   {"Speed": 18, "Duration": {"current": 60, "max": 180}}
class Settings : public ReferenceList<Setting, ReferenceType::Settings> {
 public:
  Settings() = default;
  // Shares the values of those settings.
  explicit Settings(const ItemList& settings);
  // From the settings' dictionary forms.
  explicit Settings(const ValueList& dictionaries);

  void ReadContent(const Source& source);
  // The same form, for the dictionary form of what holds the block.
  Value StoreContent() const;

  int32_t Count() const { return static_cast<int32_t>(List().size()); }
  // Of two settings with one name, the first is the one that is found.
  std::map<SettingName, std::shared_ptr<Setting>> Dictionary() const;
  bool Contains(SettingName name) const { return Find(name) != nullptr; }
  // Never null: a stat that the block lacks reads as a new zero.
  std::shared_ptr<Clamper> operator[](SettingName name) const { return Get(name); }
  std::shared_ptr<Clamper> Get(SettingName name) const;

  // Copies into the value that is held, or else adds the stat with this very value.
  void Set(SettingName name, const std::shared_ptr<Clamper>& value);
  using ReferenceCollection::Remove;
  void Remove(SettingName name);

  // Shares no values.
  std::shared_ptr<Settings> Clone() const;
  std::string ToString() const override;
  void InitPeriodicImpacts(const ISettingsContainer&) {}

  // Arithmetic changes the values in place, and skips stats that only one of the blocks has.
  Settings& operator+(const Settings& other);
  Settings& operator-(const Settings& other);
  Settings& operator*(float factor);
  Settings& operator/(float divisor);
  void Addition(const Settings& sets);
  void Multyply(float factor);
  // By the other's current values.
  void Multyply(const Settings& sets);
  void AdditionByPercent(const Settings& delta);
  void Replace(const Settings& sets);
  // Raises each value by its maximum times the other's fraction.
  void Koef(const Settings& sets);
  // Adds the stats that this block lacks, sharing their values.
  void Contact(const Settings& sets);

 private:
  std::shared_ptr<Setting> Find(SettingName name) const;
  void Append(std::shared_ptr<Setting> setting);
  template <class Operation>
  void Combine(const Settings& other, Operation operation);
};

}  // namespace vantor
