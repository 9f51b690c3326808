#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/scene.h"
#include "foundations/resources_loader_service.h"

namespace vantor {

// Keeps idle nodes or components for reuse, first in, first out under each key.
class PoolService : public Object {
 public:
  using List = std::deque<Ref<Object>>;

  List& GetList(std::string_view type) { return _poolDictionary[std::string(type)]; }

  // Activates what it takes. Empty when there is nothing, or when that is not a T.
  template <class T>
  Ref<T> Get(std::string_view type) {
    return Take(type).As<T>();
  }

  template <class T>
  bool TryGet(std::string_view type, Ref<T>& result) {
    result = Get<T>(type);
    return static_cast<bool>(result);
  }

  // These make a new one when the pool has none.
  template <class T>
  Ref<T> Get(std::string_view type, const Ref<T>& original) {
    if (const Ref<T> pooled = Get<T>(type)) return pooled;
    const Ref<T> copy = Instantiate(original);
    NodeOf(*copy).SetName(NodeOf(*original).Name());
    return copy;
  }

  template <class T>
  Ref<T> Get(std::string_view type, std::string_view templatePath) {
    if (const Ref<T> pooled = Get<T>(type)) return pooled;
    return Get<T>(type, ResourcesLoaderService::Load<T>(templatePath));
  }

  // Deactivates its node.
  void PutIntoPool(std::string_view type, const Ref<Object>& object);

 private:
  static Node& NodeOf(Object& object);

  Ref<Object> Take(std::string_view type);

  std::map<std::string, List> _poolDictionary;
};

}  // namespace vantor
