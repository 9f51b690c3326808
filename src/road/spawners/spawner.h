#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundations/clamper.h"

namespace vantor {

class SpawnVantor;
class Way;

// The place in a level from which road cars or trains set off along a way.
class Spawner : public Component {
 public:
  Event<> OnDestroyed;

  const Ref<vantor::Way>& Way() const { return _way; }
  // Metres a second. Vehicles drive at the top of the range.
  const std::shared_ptr<Clamper>& Speed() const { return _speed; }
  bool IsCanRotate() const { return _canRotation; }
  bool IsActive() const { return IsActiveAndEnabled(); }

  // Without a way of its own, takes the first one on or below its node.
  void CheckWay();
  // An authoring aid: copies the other's speed and way.
  virtual void SetData(const SpawnVantor& spawner);
  // What marks this kind of spawner in a view of the level's logic.
  virtual Color SetGizmosColor() const { return {0.5f, 0.5f, 0.5f}; }

  void Describe(Fields& fields) override;

 protected:
  void HandleDestroy() override { OnDestroyed.Raise(); }

 private:
  std::shared_ptr<Clamper> _speed = std::make_shared<Clamper>(7, 10, 10);
  Ref<vantor::Way> _way;
  bool _canRotation = false;
};

}  // namespace vantor
