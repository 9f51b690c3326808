/*
 * Keeps one car's ownership, grade, cards, paints and badges. Purchases, ads and rewards unlock
 * the car; cards are then spent, together with the price, on the next grade. The level-up methods
 * end in ReachLevel, which refreshes the badge, sends the change and tells listeners. A change in
 * the paints is sent as a change of the car. The two badge flags are mirrored in the garage, so
 * they must change only through their setters.
 */
#include "data/cars/data_unit_vantor.h"

#include "data/cars/data_units_vantor.h"
#include "data/saturating.h"
#include "data/stored.h"

namespace vantor {

DataUnitVantor::DataUnitVantor(std::shared_ptr<IReference> reference)
    : DataSelectableObject(std::move(reference)), _bought(IsDefault()) {
  // Builds the paints without a save, so they exist even if Deserialize never runs.
  LoadColors(nullptr);
}

int64_t DataUnitVantor::Rare() const { return Reference()->Rare(); }

void DataUnitVantor::SetBought(bool value) {
  _bought = value;
  Send();
}

bool DataUnitVantor::Buy(IPrice& price) { return OnBuy(price.Pay()); }

bool DataUnitVantor::OnBuy(bool success) {
  if (success) SetBought(true);
  return success;
}

void DataUnitVantor::IncrementAds() {
  _adsCount = AddSaturating(_adsCount, 1);
  // With a required count of 3, the third ad unlocks the car. A car that is already owned stays
  // so, and each ad is sent as a change.
  SetBought(_bought || _adsCount >= Reference()->AdsCount());
}

bool DataUnitVantor::Reward(const IPrice*, int64_t, bool) {
  if (_bought) {
    SetCards(AddSaturating(_cards, 1));
    SetScore(Score() + 1);
  } else {
    // Set directly, because SetBought would send here and the end of the method sends again.
    _bought = true;
    SetHasWarning(true);
  }
  Send();
  return true;
}

bool DataUnitVantor::MaxGrade() const {
  return _level >= GetGrade(Reference()->GradeCount() - 1)->Level();
}

std::shared_ptr<ReferenceUnitGradeVantor> DataUnitVantor::GetGrade(int64_t grade) const {
  return Reference()->GetGrade(grade);
}

std::shared_ptr<ReferenceUnitGradeVantor> DataUnitVantor::NextGrade() const {
  // An owned car at level 2 looks at grade 3. A locked one looks at its current grade, which it
  // does not have yet.
  return GetGrade(AddSaturating(_level, _bought ? 1 : 0));
}

std::shared_ptr<ReferenceUnitGradeVantor> DataUnitVantor::PreGrade() const {
  return GetGrade(AddSaturating(_level, -1));
}

std::shared_ptr<Settings> DataUnitVantor::Settings() const { return CurrentGrade()->Settings(); }

std::shared_ptr<Settings> DataUnitVantor::GetDataSettings() const {
  return GetGrade(0)->Settings();
}

double DataUnitVantor::AmountValue() const { return static_cast<double>(Rare()); }

void DataUnitVantor::SetAmountValue(double value) {
  // The fraction is dropped first, so 2.9 gives level 2. Ownership then follows from the sign of
  // the level.
  _level = Truncate<int64_t>(value);
  _bought = _level >= 0;
  RefreshUpgradable();
}

int64_t DataUnitVantor::MaxCardsRequire() const {
  const int64_t level = CurrentGrade()->Level();
  int64_t cards = 0;
  for (const auto& grade : Reference()->Grades()->List()) {
    // If levels 0 to 3 cost 0, 10, 20 and 40 cards, a car at level 1 gets 10 + 20 + 40 = 70.
    if (grade->Level() >= level) cards += grade->Cards();
  }
  return cards;
}

Clamper DataUnitVantor::CardsClamper() const {
  return {0, static_cast<float>(_cards), static_cast<float>(NextGrade()->Cards())};
}

Clamper DataUnitVantor::LevelClamper() const {
  return {0, static_cast<float>(_level), static_cast<float>(Reference()->GradeCount())};
}

bool DataUnitVantor::LevelUpAvailable() const {
  const auto next = NextGrade();
  return _cards >= next->Cards() && next->Price()->Check();
}

bool DataUnitVantor::CheckUpgrade() const { return _bought && !MaxGrade() && LevelUpAvailable(); }

bool DataUnitVantor::LevelUp(const std::function<void()>& callback) {
  const auto next = NextGrade();
  // Payment comes last in the condition, so nothing is charged when the grade or the cards already
  // rule the step out.
  if (MaxGrade() || _cards < next->Cards() || !next->Price()->Pay()) return false;

  // Uses the grade fetched before the level rises, as NextGrade would afterwards give the one
  // above. Listeners to the card count still see the old level here.
  SetCards(_cards - next->Cards());
  ReachLevel(_level + 1, callback);
  return true;
}

bool DataUnitVantor::LevelUpAds(const std::function<void()>& callback) {
  if (MaxGrade()) return false;
  ReachLevel(_level + 1, callback);
  return true;
}

void DataUnitVantor::SetMaxGrade() {
  _bought = true;
  ReachLevel(Reference()->GradeCount() - 1, {});
}

void DataUnitVantor::AddCards(int64_t count) {
  _bought = true;
  SetCards(AddSaturating(_cards, count));
  Send();
}

void DataUnitVantor::SetHasWarning(bool hasWarning) {
  // An unchanged value returns early, so that the garage does not count the same car twice.
  if (hasWarning == _hasWarning) return;
  Garage()->AddOrRemoveWarning(hasWarning);
  _hasWarning = hasWarning;
}

void DataUnitVantor::SetIsUpgradable(bool isUpgradable) {
  if (isUpgradable == _isUpgradable) return;
  Garage()->AddOrRemoveUpgradable(isUpgradable);
  _isUpgradable = isUpgradable;
}

void DataUnitVantor::OnWarningsUpdate(RarityMarks& warnings) {
  if (!_hasWarning) return;
  if (IsCurrent()) return SetHasWarning(false);
  // Marks are only set here, so several new cars of one rarity share one.
  warnings[Rare()] = true;
}

DictionaryPtr DataUnitVantor::Serialize() const {
  auto data = DataSelectableObject::Serialize();
  data->Set("bought", _bought);
  data->Set("adsCount", _adsCount);
  data->Set("colors", SerializeOrNull(_colors));
  data->Set("level", _level);
  data->Set("hasWarning", _hasWarning);
  data->Set("score", Score());
  data->Set("cards", _cards);
  return data;
}

void DataUnitVantor::Deserialize(const DictionaryPtr& data) {
  DataSelectableObject::Deserialize(data);
  _bought = Stored::Flag(data, "bought") || IsDefault();
  // A negative saved count reads as 0.
  _adsCount = std::max<int64_t>(Stored::Whole(data, "adsCount"), 0);
  SetHasWarning(Stored::Flag(data, "hasWarning"));
  // Replaces the collection made by the constructor, so a pointer taken from Colors() earlier no
  // longer belongs to this car.
  LoadColors(Stored::Nested(data, "colors"));
  _level = Stored::Whole(data, "level");
  SetScore(Stored::Real(data, "score"));
  SetCards(Stored::Whole(data, "cards"));
  // Comes last because the check reads the ownership, level and cards restored above.
  RefreshUpgradable();
}

void DataUnitVantor::Dispose() {
  // The handler captures this car, so it is dropped before the paints are.
  _colorsChanged = {};
  _colors.reset();
}

Ref<DataUnitsVantor> DataUnitVantor::Garage() const {
  return DataCollection().As<DataUnitsVantor>();
}

// The constructor comes through here, so no car is ever without its definition.
void DataUnitVantor::LoadColors(const DictionaryPtr& saved) {
  _colors = std::make_shared<DataColorsVantor>(Require(Reference()).Colors());
  if (saved) _colors->Load(saved);
  _colors->TrySyncLoadedItemsWithReference();
  // Subscribed only after loading and syncing, so that filling the collection does not send
  // changes of the car.
  _colorsChanged = _colors->OnChangedCollection.Add([this](const auto&) { Send(); });
}

void DataUnitVantor::SetCards(int64_t cards) {
  if (cards == _cards) return;
  _cards = cards;
  OnCardsCountChanged.Raise(*this);
}

// The level and badge are updated before anyone is told, so the callback and both events see the
// new grade. The callback runs first, then the car's listeners, then the garage's.
void DataUnitVantor::ReachLevel(int64_t level, const std::function<void()>& callback) {
  _level = level;
  RefreshUpgradable();
  Send();
  if (callback) callback();
  OnLevelUpgraded.Raise(*this);
  Garage()->OnUnitLevelUpgraded.Raise(*this);
}

}  // namespace vantor
