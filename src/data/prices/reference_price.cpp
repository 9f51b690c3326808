/*
 * Carries out the payment of one resource amount and looks up what views show of it. Pay runs
 * Check, then Analitycs, then Do; those three are virtual, so a derived price can replace a step
 * and keep the order. Do takes from the player's record, and Grant is its counterpart for giving.
 * The records, ads and reports are reached through the pointers that Construct stores, so it must
 * run before prices are used.
 */
#include "data/prices/reference_price.h"

#include "data/definitions/resource_names.h"
#include "data/records/data.h"
#include "data/rewards/reference_reward_universal.h"
#include "data/spare/permanent_bonus.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundations/extensions/number_text.h"

namespace vantor {

ReferencePrice::ReferencePrice(ReferenceType resourceType, std::string resourceId, double amount)
    : _amount(amount) {
  // The qualified name avoids a virtual call during construction. The setter is used so that None
  // turns into Resources here too.
  ReferencePrice::SetResourceType(resourceType);
  _resource.SetReferenceId(std::move(resourceId));
}

// Only addresses are kept, so the three services must outlive every use of a price.
// DataLinks::definitions, which GetRewardItems reads, is not set here.
void ReferencePrice::Construct(IRewardedAds& adsService, IPayer& dataService,
                               IPurchaseReporter& analytics) {
  DataLinks::ads = &adsService;
  DataLinks::records = &dataService;
  DataLinks::purchases = &analytics;
}

std::string ReferencePrice::GetKey(std::string_view resource) {
  if (resource == "resources.gold") return "soft_currency";
  if (resource == "resources.gems") return "hard_currency";
  if (resource == "resources.premium") return "upgrade_point_currency";
  return {};
}

void ReferencePrice::Describe(Fields& fields) {
  ReferenceName::Describe(fields);
  fields("resource", _resource);
  fields("amount", _amount);
  fields("textLeft", _textLeft);
  fields("textRight", _textRight);
  fields("color", _color);
  fields("category", _category);
  fields("discountId", _discountId);
  fields("level", _level);
  fields("round", _round);
}

// Describe fills _resource directly, so an authored type of None is turned into Resources only by
// this pass through the setter.
void ReferencePrice::AfterLoad() { SetResourceType(ResourceType()); }

// The count has no effect here: 1 and 5 give the same amount.
double ReferencePrice::GetAmount(int64_t) const { return Rounded(_amount); }

std::string ReferencePrice::GetAmountString() const {
  return ExtensionMethods::ToFormatNumber(GetAmount(1));
}

void ReferencePrice::SetResourceType(ReferenceType type) {
  _resource.SetReferenceType(type == ReferenceType::None ? ReferenceType::Resources : type);
}

// The definition is reached through the player's record. A definition that is not a ReferenceName
// also gives null.
std::shared_ptr<ReferenceName> ReferencePrice::ReferenceResource() const {
  const auto record = DataLinks::records->GetData<vantor::Data>(_resource);
  return record ? std::dynamic_pointer_cast<ReferenceName>(record->Reference()) : nullptr;
}

std::shared_ptr<Data> ReferencePrice::GetData() const {
  auto record = DataLinks::records->GetData(_resource);
  if (!record) Log::Error(Format("Resource ID: {0} was not found!", ResourceId()));
  return record;
}

std::shared_ptr<DataPermanentBonus> ReferencePrice::Discount() const {
  return DataLinks::records->GetData<DataPermanentBonus>(ReferenceType::PermatentBonuses,
                                                         _discountId);
}

std::string ReferencePrice::Icon() const {
  std::string icon = ReferenceName::Icon();
  if (!icon.empty()) return icon;
  const auto resource = ReferenceResource();
  return resource ? resource->Icon() : icon;
}

std::string ReferencePrice::GetString(const NameParts& strings) const {
  return ResourceNames::GetString(*this, strings);
}

std::string ReferencePrice::GetIcon(const NameParts& additionals) const {
  return ResourceNames::GetIcon(*this, additionals);
}

std::shared_ptr<Sprite> ReferencePrice::GetSprite(const NameParts& additional) const {
  return ResourceNames::GetSprite(*this, additional);
}

bool ReferencePrice::Pay(const PayCallback& callback, int64_t count, bool validated) {
  if (!Check(count)) return false;
  // Reporting comes before Do, so the amount in the report is worked out before the record
  // changes.
  Analitycs();
  Do(callback, count, validated);
  return true;
}

PriceList ReferencePrice::GetRewardItems(const PayCallback& callback, int64_t count) const {
  if (!Check(count)) return {};

  const auto definition = DataLinks::definitions->GetRef(ResourceType(), ResourceId());
  // A resource that is itself a price is asked for its own items with the same callback and count,
  // so nested bundles resolve down to plain rewards. Their definitions must not lead back to
  // themselves.
  if (const auto bundle = std::dynamic_pointer_cast<IPrice>(definition)) {
    return bundle->GetRewardItems(callback, count);
  }
  return {
      std::make_shared<ReferenceRewardUniversal>(ResourceType(), ResourceId(), GetAmount(count))};
}

void ReferencePrice::Analitycs() const {
  const std::string eventName = GetKey(ResourceId());
  // Only the currencies that GetKey knows are reported. A missing category logs an error and drops
  // the report, but Pay still goes on to Do.
  if (eventName.empty()) return;
  if (_category.empty()) return Log::Error(" Fix category! " + Id());
  DataLinks::purchases->OnBuy(eventName, _category, Id(), GetAmount(1));
}

// The callback is not called here, and without a record nothing is taken.
void ReferencePrice::Do(const PayCallback&, int64_t count, bool) {
  if (const auto record = GetData()) record->Pay(*this, count);
}

void ReferencePrice::Grant(int64_t count, bool validated) {
  if (const auto record = GetData()) record->Reward(this, count, validated);
}

double ReferencePrice::Rounded(double amount) const {
  return ExtensionMethods::Round(amount, _round);
}

// Looks the record up directly instead of through GetData, so a missing one gives 0 without an
// error in the log. A record without a definition also counts as 0.
double ReferencePrice::HeldAmount() const {
  const auto record = DataLinks::records->GetData<vantor::Data>(_resource);
  return record && record->Reference() ? record->AmountValue() : 0;
}

std::shared_ptr<IPrice> ReferencePrice::Clone() const { return CloneOf(*this); }

}  // namespace vantor
