#pragma once

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "foundations/statics/component_base.h"
#include "foundations/statics/sender.h"
#include "foundations/statics/static_container.h"

namespace vantor {

// A component that holds a slot of the singleton registry from its waking to its destruction.
class StaticBehaviour : public ComponentBase, public IStatic, public ISender, public ISubscriber {
 public:
  std::string Description() const override;

  bool IsEmpty() const override { return false; }
  vantor::StaticType StaticType() const override { return vantor::StaticType::StaticPattern; }
  void SaveInstance() override;
  // Empties the slot, whoever holds it by now.
  void DeleteInstance() override;

  const std::vector<Ref<ISubscriber>>& Subscribers() const override { return _subscribers; }
  void AddSubscriber(const Ref<ISubscriber>& subscriber) override;
  void RemoveSubscriber(const Ref<ISubscriber>& subscriber) override;

 protected:
  void HandleWake() override;
  void HandleDestroy() override;

 private:
  std::vector<Ref<ISubscriber>> _subscribers;
};

class IPedia {
 public:
  virtual ~IPedia() = default;

  virtual bool GetPediaItem(const std::string& id, Value& result) const = 0;
};

// Base of a singleton that looks up encyclopedia entries.
class KzPedia : public StaticBehaviour, public IPedia {
 public:
  vantor::StaticType StaticType() const override { return vantor::StaticType::Pedia; }
};

}  // namespace vantor
