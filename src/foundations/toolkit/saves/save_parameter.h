#pragma once

#include <memory>
#include <string>

#include "engine/core/value.h"

namespace vantor {

enum class SaveKey {
  None,
  Login,
  Unit,
  Weapon,
  Password,
  Battles,
  Victories,
  RememberPassword,
  Credits,
  Experience,
  ItemShop,
  Status,
  ItemOption,
  OptionValue,
  PrimaryWeapon,
  SecondaryWeapon,
  IsFirstLoading,
  Slots,
  Slot,
  Skin,
  Version
};
VANTOR_ENUM(SaveKey, None, Login, Unit, Weapon, Password, Battles, Victories, RememberPassword,
            Credits, Experience, ItemShop, Status, ItemOption, OptionValue, PrimaryWeapon,
            SecondaryWeapon, IsFirstLoading, Slots, Slot, Skin, Version);

// One value in the preference store. Further parameters chained behind it refine its key, and the
// last of the chain holds the value. Always owned by a shared_ptr.
class SaveParameter : public Object {
 public:
  // The kind that suits a text, an int32_t or a float; throws NotSupportedError for any other.
  static std::shared_ptr<SaveParameter> Create(SaveKey key, const vantor::Value& value);

  SaveKey Key() const { return _key; }
  // "Slot_3_Skin".
  std::string FullKey() const;
  // The storage key, fixed when it is first asked for.
  const std::string& KeyString() const;
  const std::shared_ptr<SaveParameter>& Additional() const { return _additional; }
  // Appends to the end of the chain.
  void SetDepth(std::shared_ptr<SaveParameter> additional);

  // The chain's value.
  vantor::Value Value() const;
  void SetValue(const vantor::Value& value);

  std::string ToString() const override;

  // Through the shared store. The parameter's own value is the default, never the argument.
  virtual void Save();
  virtual vantor::Value Load();
  virtual int32_t Load(int32_t) { return Load().As<int32_t>(); }
  virtual float Load(float) { return Load().As<float>(); }
  virtual std::string Load(const std::string&) { return Load().As<std::string>(); }

  // This link's own value.
  virtual vantor::Value Get() const = 0;
  virtual void Set(const vantor::Value& value) = 0;
  virtual void SaveToSystem() = 0;
  virtual void LoadFromSystem() = 0;

 protected:
  explicit SaveParameter(SaveKey key) : _key(key) {}

 private:
  SaveKey _key;
  std::shared_ptr<SaveParameter> _additional;
  mutable std::string _keyString;
  mutable int32_t _id = -1;
};

// A parameter of one of the three kinds that the preference store keeps.
template <class T>
class TypedSaveParameter final : public SaveParameter {
 public:
  TypedSaveParameter(SaveKey key, T value) : SaveParameter(key), _value(std::move(value)) {}

  vantor::Value Get() const override { return _value; }
  void Set(const vantor::Value& value) override;
  void SaveToSystem() override;
  void LoadFromSystem() override;

 private:
  T _value;
};

using SaveString = TypedSaveParameter<std::string>;
using SaveInt = TypedSaveParameter<int32_t>;
using SaveFloat = TypedSaveParameter<float>;

extern template class TypedSaveParameter<std::string>;
extern template class TypedSaveParameter<int32_t>;
extern template class TypedSaveParameter<float>;

}  // namespace vantor
