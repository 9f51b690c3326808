#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/cast.h"
#include "data/definitions/reference_getter.h"
#include "engine/core/errors.h"
#include "engine/core/ref.h"
#include "engine/core/static_slot.h"

namespace vantor {

class Data;
class DataCollection;
class IReference;

// Told whether a payment that ends later, such as an ad, went through.
using PayCallback = std::function<void(bool)>;

// Finds the player's records. Every id here is a definition's id, not a record's own.
class IPayer {
 public:
  virtual ~IPayer() = default;

  // No source of dependence counts exists in this game: throws NotSupportedError.
  virtual int64_t GetDependence(ReferenceType type, std::string_view id) const;

  // Null for a kind that is not kept.
  virtual std::shared_ptr<DataCollection> FindDatas(ReferenceType type) const = 0;

  // These throw KeyNotFoundError for a kind that is not kept; an unknown id gives null.
  std::shared_ptr<DataCollection> GetDatas(ReferenceType type) const;
  template <class T>
  std::shared_ptr<T> GetDatas(ReferenceType type) const {
    return CastOrThrow<T>(GetDatas(type));
  }
  std::shared_ptr<Data> GetData(ReferenceType type, std::string_view id) const;
  std::shared_ptr<Data> GetData(const ReferenceGetter& getter) const;

  // Null for an unknown kind, an unknown id or a record of another class.
  template <class T>
  std::shared_ptr<T> GetData(ReferenceType type, std::string_view id) const {
    return std::dynamic_pointer_cast<T>(FindData(type, id));
  }
  template <class T>
  std::shared_ptr<T> GetData(const ReferenceGetter& getter) const {
    return GetData<T>(getter.ReferenceType(), getter.ReferenceId());
  }

 private:
  std::shared_ptr<Data> FindData(ReferenceType type, std::string_view id) const;
};

// Finds definitions.
class IReferenceSource {
 public:
  virtual ~IReferenceSource() = default;

  // Null for an unknown kind or id.
  virtual std::shared_ptr<IReference> GetRef(ReferenceType type, std::string_view id) const = 0;
};

// What a price that is paid by watching an ad needs of the ads service.
class IRewardedAds {
 public:
  virtual ~IRewardedAds() = default;

  virtual bool AdAvailable(const std::string& placementId) = 0;
  // The callback may be empty.
  virtual void ShowAds(const std::string& placementId, PayCallback callback) = 0;
};

// Hears of payments in the currencies that analytics follows.
class IPurchaseReporter {
 public:
  virtual ~IPurchaseReporter() = default;

  virtual void OnBuy(const std::string& eventName, const std::string& category,
                     const std::string& id, double amount) = 0;
};

// The services that definitions and records reach without being handed them; the Construct
// operations fill these. Whatever is linked must also derive from Object, so that its link empties
// when it goes.
struct DataLinks {
  static inline StaticSlot<IPayer> records;
  static inline StaticSlot<IReferenceSource> definitions;
  static inline StaticSlot<IRewardedAds> ads;
  static inline StaticSlot<IPurchaseReporter> purchases;
};

}  // namespace vantor
