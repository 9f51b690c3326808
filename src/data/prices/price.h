#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/definitions/reference.h"

namespace vantor {

class IPrice;

using PriceList = std::vector<std::shared_ptr<IPrice>>;

// Something that the player pays or receives: paying a price takes, and paying a reward gives.
class IPrice {
 public:
  virtual ~IPrice() = default;

  virtual const std::string& Id() const = 0;
  virtual int32_t Level() const = 0;

  // The amount as authored, the amount that is due, and the text that a price view shows.
  virtual double Amount() const = 0;
  virtual void SetAmount(double amount) = 0;
  virtual double GetAmount(int64_t count = 1) const = 0;
  virtual std::string GetAmountString() const = 0;

  // What it is paid in.
  virtual const ReferenceGetter& Resource() const = 0;
  virtual const std::string& ResourceId() const = 0;
  virtual void SetResourceId(std::string id) = 0;
  virtual ReferenceType ResourceType() const = 0;
  virtual void SetResourceType(ReferenceType type) = 0;
  // Null when the player has no record of that resource.
  virtual std::shared_ptr<ReferenceName> ReferenceResource() const = 0;

  // How it is shown. The texts are translation keys; the icon falls back on the resource's.
  virtual const std::string& TextLeft() const = 0;
  virtual const std::string& TextRight() const = 0;
  virtual vantor::Color Color() const = 0;
  virtual std::string Icon() const = 0;
  virtual std::string GetString(const NameParts& additionals = {}) const = 0;
  virtual std::string GetIcon(const NameParts& additionals = {}) const = 0;
  virtual std::shared_ptr<Sprite> GetSprite(const NameParts& additionals = {}) const = 0;

  // Whether Pay would go through now.
  virtual bool Check(int64_t count = 1) const = 0;
  // False, with nothing changed, when the check fails. Only an ad price calls the callback. What is
  // collected during a run is not validated, and stays pending until the level is won.
  virtual bool Pay(const PayCallback& callback = {}, int64_t count = 1, bool validated = true) = 0;

  // The plain rewards that it amounts to.
  virtual PriceList GetRewardItems(const PayCallback& callback = {}, int64_t count = 1) const = 0;
  // A price of the same class with every listed field copied.
  virtual std::shared_ptr<IPrice> Clone() const = 0;
};

}  // namespace vantor
