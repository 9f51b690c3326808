#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "foundations/statics/resources_container.h"
#include "road/effects/i_effects.h"

namespace vantor {

class ParticleSystem;

// A row of the table of effects.
class FXEffect : public Resource {
 public:
  // Whether the effect takes the rotation that it is played with.
  bool Rotate() const { return _rotateEffect; }

  void Describe(Fields& fields) override;

 private:
  bool _rotateEffect = true;
};

// Shows particle effects by their ids, and reuses those that have finished. An effect's id is its
// position in the list.
class Effects : public ResourcesContainer, public IEffects {
 public:
  static constexpr const char* poolKey = "pool";

  vantor::StaticType StaticType() const override { return vantor::StaticType::Effects; }
  std::string Description() const override;
  void SetDescription(std::string description);

  Ref<Node> Play(int32_t id, Vec3 position, Quat rotation) override;
  // Always a new copy: under the parent, or only where it now is.
  Ref<Node> Play(int32_t id, const Ref<Node>& parent, bool setParent);

  void PutIntoPool(int32_t id, const Ref<ParticleSystem>& system);
  // Empty when the pool has none.
  Ref<ParticleSystem> GetFromPool(int32_t id);
  // Makes one of each effect ahead of its first use.
  void InstantiateOptimization();

  void Describe(Fields& fields) override;

 protected:
  ResourceList GetResources() const override { return {_effects.begin(), _effects.end()}; }
  void HandleStart() override;
  void HandleDestroy() override;

 private:
  Ref<Node> Reuse(int32_t id);

  std::vector<std::shared_ptr<FXEffect>> _effects;
  Ref<Node> _poolRoot;
  std::map<int32_t, std::deque<Ref<ParticleSystem>>> _pull;
  Subscription _timerElapsed;
};

}  // namespace vantor
