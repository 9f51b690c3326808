#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace vantor {

class ISubscriber {
 public:
  virtual ~ISubscriber() = default;

  virtual std::string Description() const = 0;
};

// Keeps a list of those who listen to it.
class ISender {
 public:
  virtual ~ISender() = default;

  virtual std::string Description() const = 0;
  virtual const std::vector<Ref<ISubscriber>>& Subscribers() const = 0;
  virtual void AddSubscriber(const Ref<ISubscriber>& subscriber) = 0;
  virtual void RemoveSubscriber(const Ref<ISubscriber>& subscriber) = 0;
};

}  // namespace vantor
