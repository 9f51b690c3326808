#pragma once

#include <string>
#include <string_view>

#include "data/prices/price.h"

namespace vantor {

class DataPermanentBonus;

// An amount of one resource, and the flow that every price and reward follows when it is paid:
// check, report, act on the player's record.
class ReferencePrice : public ReferenceName, public IPrice {
 public:
  ReferencePrice() = default;
  ReferencePrice(ReferenceType resourceType, std::string resourceId, double amount);

  static void Construct(IRewardedAds& adsService, IPayer& dataService,
                        IPurchaseReporter& analytics);
  // The analytics event of a currency; empty for any other resource.
  static std::string GetKey(std::string_view resource);

  void Describe(Fields& fields) override;
  void AfterLoad() override;

  const std::string& Id() const override { return ReferenceName::Id(); }
  ReferenceType Type() const override { return ReferenceType::Prices; }
  int32_t Level() const override { return _level; }
  const std::string& Category() const { return _category; }
  void SetCategory(std::string category) { _category = std::move(category); }

  double Amount() const override { return _amount; }
  void SetAmount(double amount) override { _amount = amount; }
  double GetAmount(int64_t count = 1) const override;
  std::string GetAmountString() const override;
  virtual int64_t GetMaximumCount(const IPayer&) const { return 0; }

  const ReferenceGetter& Resource() const override { return _resource; }
  const std::string& ResourceId() const override { return _resource.ReferenceId(); }
  void SetResourceId(std::string id) override { _resource.SetReferenceId(std::move(id)); }
  ReferenceType ResourceType() const override { return _resource.ReferenceType(); }
  void SetResourceType(ReferenceType type) override;
  const std::string& GetResourceId() const { return ResourceId(); }
  ReferenceType GetResourceType() const { return ResourceType(); }
  std::shared_ptr<ReferenceName> ReferenceResource() const override;

  // The record that pays or receives; null, with an error logged, when there is none.
  std::shared_ptr<vantor::Data> GetData() const;
  // The record of the permanent bonus that lowers this price, or null.
  std::shared_ptr<DataPermanentBonus> Discount() const;

  const std::string& TextLeft() const override { return _textLeft; }
  void SetTextLeft(std::string key) { _textLeft = std::move(key); }
  const std::string& TextRight() const override { return _textRight; }
  void SetTextRight(std::string key) { _textRight = std::move(key); }
  vantor::Color Color() const override { return _color; }
  void SetColor(vantor::Color color) { _color = color; }
  std::string Icon() const override;
  std::string GetString(const NameParts& strings = {}) const override;
  std::string GetIcon(const NameParts& additionals = {}) const override;
  std::shared_ptr<Sprite> GetSprite(const NameParts& additional = {}) const override;

  bool Check(int64_t /*count*/ = 1) const override { return true; }
  bool Pay(const PayCallback& callback = {}, int64_t count = 1, bool validated = true) override;
  PriceList GetRewardItems(const PayCallback& callback = {}, int64_t count = 1) const override;
  std::shared_ptr<IPrice> Clone() const override;
  virtual void Return() {}

 protected:
  virtual void Analitycs() const;
  // Takes the amount from the record.
  virtual void Do(const PayCallback& callback, int64_t count, bool validated);
  // The opposite, for the Do of a reward.
  void Grant(int64_t count, bool validated);

  // To the authored number of decimals.
  double Rounded(double amount) const;
  // What the player has of the resource, pending amounts included; 0 without a record.
  double HeldAmount() const;

 private:
  ReferenceGetter _resource{ReferenceType::Resources, ""};
  double _amount = 0;
  std::string _textLeft;
  std::string _textRight;
  vantor::Color _color = kWhite;
  std::string _category;
  std::string _discountId;
  int32_t _level = 0;
  int32_t _round = 0;
};

}  // namespace vantor
