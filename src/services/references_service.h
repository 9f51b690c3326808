#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "data/definitions/references_container_vantor.h"

namespace vantor {

// Looks definitions up by kind and id.
class ReferencesService : public Object, public IReferenceSource {
 public:
  explicit ReferencesService(const IReferencesContainer& container);

  // Null for a collection of another class, and with an error logged for an unknown kind.
  template <class T>
  std::shared_ptr<T> GetRefs(ReferenceType type) const {
    return std::dynamic_pointer_cast<T>(FindOrLog(type));
  }

  // An unknown id is logged and gives null. An unknown kind gives null from these two, while the
  // others throw KeyNotFoundError.
  std::shared_ptr<IReference> GetRef(ReferenceType type, std::string_view id) const override;
  std::shared_ptr<IReference> GetRef(const ReferenceGetter& getter) const;

  std::shared_ptr<IReference> GetRef(const Data& data) const;
  template <class T>
  std::shared_ptr<T> GetRef(ReferenceType type, std::string_view id) const {
    return At(type).GetItem<T>(id);
  }
  template <class T>
  std::shared_ptr<T> GetRef(const ReferenceGetter& getter) const {
    return GetRef<T>(getter.ReferenceType(), getter.ReferenceId());
  }

 private:
  std::shared_ptr<ReferenceCollection> FindOrLog(ReferenceType type) const;
  const ReferenceCollection& At(ReferenceType type) const;

  std::map<ReferenceType, std::shared_ptr<ReferenceCollection>> _collections;
};

}  // namespace vantor
