/*
 * Builds, reads, stores and combines blocks of stats. The list held by the base is the only state:
 * Find searches it by name, and Append and Remove replace it with a changed copy. Arithmetic
 * between two blocks mostly goes through Combine, which pairs their stats by name and hands both
 * values to a small operation. Values are shared pointers, so a change in place shows wherever the
 * same value is held, and Clone gives a block that is independent.
 */
#include "data/stats/settings.h"

#include <algorithm>

#include "engine/core/log.h"

namespace vantor {

Settings::Settings(const ItemList& settings) {
  for (const auto& setting : settings) {
    Append(std::make_shared<Setting>(Require(setting).SettingName(), setting->Value()));
  }
}

Settings::Settings(const ValueList& dictionaries) {
  for (const Value& dictionary : dictionaries) {
    Log::Info(TypeName<vantor::Dictionary>());
    Append(FromDictionary<Setting>(dictionary.As<DictionaryPtr>()));
  }
}

namespace {

// What a car's speed, a duration and the like may be; the other stats take any number.
FieldRange RangeOf(SettingName name) {
  switch (name) {
    case SettingName::Speed:
    case SettingName::Accelerate:
    case SettingName::Reduction:
    case SettingName::RotationSpeed:
    case SettingName::Duration:
    case SettingName::Cooldown:
    case SettingName::Radius:
      return AtLeast(0);
    default:
      return {};
  }
}

}  // namespace

void Settings::ReadContent(const Source& source) {
  // Starts from an empty list, so what is read replaces the earlier stats and does not mix with
  // them.
  SetList({});
  for (const auto& [key, json] : source.Members()) {
    const auto name = ParseEnum<SettingName>(key);
    // Fail must not return here, because the next line dereferences the name.
    if (!name) source.Member(key).Fail("is not a stat");
    const Source stat = source.Member(key).Within(RangeOf(*name));

    const auto value = std::make_shared<Clamper>();
    // A bare number such as 18 becomes a Clamper built from it alone; any other form is read as a
    // Clamper field. Both reads use the source that carries the stat's range.
    if (json.Number()) {
      float number = 0;
      ReadPlain(stat, number);
      *value = Clamper(number);
    } else {
      ReadField(stat, *value);
    }
    Append(std::make_shared<Setting>(*name, value));
  }
  AfterLoad();
}

Value Settings::StoreContent() const {
  auto stored = std::make_shared<vantor::Dictionary>();
  for (const auto& setting : List()) {
    stored->Set(EnumName(setting->SettingName()), Fields::Store(Require(setting->Value())));
  }
  return stored;
}

std::map<SettingName, std::shared_ptr<Setting>> Settings::Dictionary() const {
  std::map<SettingName, std::shared_ptr<Setting>> byName;
  // emplace leaves a key that is already there alone, so a duplicate cannot displace the setting
  // that Find would return.
  for (const auto& setting : List()) byName.emplace(setting->SettingName(), setting);
  return byName;
}

std::shared_ptr<Clamper> Settings::Get(SettingName name) const {
  const auto setting = Find(name);
  // The zero is cloned so that a caller who changes the result does not change the common zero.
  // Such a change does not reach this block either, since the new value is not added to it.
  return setting && setting->Value() ? setting->Value() : Clamper::Zero().Clone();
}

void Settings::Set(SettingName name, const std::shared_ptr<Clamper>& value) {
  // The held Clamper stays the same object, so other blocks that share it see the new numbers as
  // well.
  if (const auto held = Find(name)) return Require(held->Value()).Set(Require(value));
  Append(std::make_shared<Setting>(name, value));
}

void Settings::Remove(SettingName name) {
  ItemList settings = List();
  // Erases by pointer, so a separate later setting with the same name stays and is the one found
  // from then on. For a name that the block lacks, Find gives null, which matches no setting.
  std::erase(settings, Find(name));
  SetList(std::move(settings));
}

std::shared_ptr<Settings> Settings::Clone() const {
  auto clone = std::make_shared<Settings>();
  for (const auto& setting : List()) {
    clone->Set(setting->SettingName(), Require(setting->Value()).Clone());
  }
  return clone;
}

std::string Settings::ToString() const {
  std::string text;
  for (const auto& setting : List()) {
    text += EnumName(setting->SettingName()) + ": " + Require(setting->Value()).ToString() + "\n";
  }
  return text;
}

// Walks the other block and looks each name up in this one, so a name that the other holds twice
// is applied twice.
template <class Operation>
void Settings::Combine(const Settings& other, Operation operation) {
  for (const auto& theirs : other.List()) {
    const auto ours = Find(theirs->SettingName());
    if (ours) operation(Require(ours->Value()), Require(theirs->Value()));
  }
}

// The left operand itself is changed and returned, so a + b + c gathers the sum in a. Clone the
// left block first if its values must survive.
Settings& Settings::operator+(const Settings& other) {
  Addition(other);
  return *this;
}

Settings& Settings::operator-(const Settings& other) {
  Combine(other, [](Clamper& ours, const Clamper& theirs) { ours -= theirs; });
  return *this;
}

Settings& Settings::operator*(float factor) {
  Multyply(factor);
  return *this;
}

Settings& Settings::operator/(float divisor) {
  for (const auto& setting : List()) Require(setting->Value()) /= divisor;
  return *this;
}

void Settings::Addition(const Settings& sets) {
  Combine(sets, [](Clamper& ours, const Clamper& theirs) { ours += theirs; });
}

void Settings::Multyply(float factor) {
  for (const auto& setting : List()) Require(setting->Value()) *= factor;
}

void Settings::Multyply(const Settings& sets) {
  Combine(sets, [](Clamper& ours, const Clamper& theirs) { ours *= theirs.Current(); });
}

void Settings::AdditionByPercent(const Settings& delta) {
  Combine(delta, [](Clamper& ours, const Clamper& theirs) { ours.AdditionByPercent(theirs); });
}

void Settings::Replace(const Settings& sets) {
  Combine(sets, [](Clamper& ours, const Clamper& theirs) { ours.Set(theirs); });
}

void Settings::Koef(const Settings& sets) {
  for (const auto& setting : List()) {
    const SettingName name = setting->SettingName();
    // A missing stat would read as zero and add nothing, but a Cage of 2.5 would still be cut to 2
    // below.
    if (!sets.Contains(name)) continue;

    Clamper& value = Require(setting->Value());
    // The share is taken of the maximum, not of the current value: a maximum of 180 and a fraction
    // of 0.25 add 45, whatever the value is now.
    value.Plus(value.Max() * sets[name]->Percent());
    // Cage is kept whole by dropping the fraction, so 7.8 becomes 7.
    if (name == SettingName::Cage) value.SetCurrent(std::trunc(value.Current()));
  }
}

void Settings::Contact(const Settings& sets) {
  for (const auto& setting : sets.List()) {
    // The name is known to be missing, so Set appends. If the other block holds a name twice, the
    // second is skipped, as the first has been added by then.
    if (!Contains(setting->SettingName())) Set(setting->SettingName(), setting->Value());
  }
}

// A block holds a handful of stats, so a search beats any index.
std::shared_ptr<Setting> Settings::Find(SettingName name) const {
  const auto found = std::ranges::find(List(), name, &Setting::SettingName);
  return found == List().end() ? nullptr : *found;
}

void Settings::Append(std::shared_ptr<Setting> setting) {
  // The list is copied and put back whole, so code that loops over List() must not append or
  // remove on the way.
  ItemList settings = List();
  settings.push_back(std::move(setting));
  SetList(std::move(settings));
}

}  // namespace vantor
