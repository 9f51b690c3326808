/*
 * Plays particle effects by id, taking a waiting copy from the pool before it makes a new one.
 * Copies come back through the static event of PutIntoPullByTimer, which this class hears from its
 * start until its destruction. A pooled copy hangs under an inactive root, in a queue kept for its
 * id, until Play takes it out again.
 */
#include "road/effects/effects.h"

#include "engine/content/content.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/scene_helpers.h"
#include "road/effects/put_into_pull_by_timer.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Effects);

void FXEffect::Describe(Fields& fields) {
  Resource::Describe(fields);
  fields("rotateEffect", _rotateEffect);
}

std::string Effects::Description() const { return GetNode().Name(); }

void Effects::SetDescription(std::string description) { GetNode().SetName(std::move(description)); }

Ref<Node> Effects::Play(int32_t id, Vec3 position, Quat rotation) {
  if (id < 0) return nullptr;
  Ref<Node> effect = Reuse(id);
  if (!effect) effect = Instantiate(id, {}, {});
  if (!effect) return nullptr;

  effect->SetPosition(position);
  // The id indexes the list directly, hence the bound. A row that does not rotate leaves the copy
  // with the rotation it already has.
  if (id < std::ssize(_effects) && _effects[id]->Rotate()) effect->SetRotation(rotation);
  return effect;
}

Ref<Node> Effects::Play(int32_t id, const Ref<Node>& parent, bool setParent) {
  const Ref<Node> effect = id < 0 ? nullptr : Instantiate(id, {}, {});
  if (!effect) return nullptr;

  if (setParent) {
    effect->SetParent(parent, Keep::Local);
  } else {
    ExtensionsBase::SetSame(*effect, *parent);
  }
  return effect;
}

void Effects::PutIntoPool(int32_t id, const Ref<ParticleSystem>& system) {
  if (!system) return;
  // Copies join at the back and are taken from the front, so the one that has waited longest is
  // reused first.
  _pull[id].push_back(system);
  system->GetNode().SetParent(_poolRoot);
}

Ref<ParticleSystem> Effects::GetFromPool(int32_t id) {
  // Indexing the map adds an empty queue for an id not seen before, so the first lookup needs no
  // special case.
  auto& waiting = _pull[id];
  if (waiting.empty()) return nullptr;
  const Ref<ParticleSystem> system = waiting.front();
  waiting.pop_front();
  return system;
}

void Effects::InstantiateOptimization() {
  for (const auto& definition : _effects) {
    const int32_t id = definition->ID();
    const Ref<Node> effect = Play(id, Vec3(), Quat());
    if (!effect) continue;

    // A copy with a timer is hidden at once and pooled when its countdown ends; the id must be set
    // by then, because the event files the copy under it. One with only a particle system is
    // pooled directly, and one with neither cannot be pooled, so it is destroyed.
    if (const auto timer = effect->GetComponent<PutIntoPullByTimer>()) {
      timer->SetId(id);
      effect->SetActive(false);
      timer->Put();
    } else if (const auto system = effect->GetComponent<ParticleSystem>()) {
      PutIntoPool(id, system);
    } else {
      Destroy(effect);
    }
  }
}

void Effects::Describe(Fields& fields) {
  ResourcesContainer::Describe(fields);
  fields("effects", _effects);
}

void Effects::HandleStart() {
  ResourcesContainer::HandleStart();
  _poolRoot = Node::Create(poolKey, &GetNode());
  // Whatever is moved under this root is switched off with it.
  _poolRoot->SetActive(false);
  _timerElapsed = PutIntoPullByTimer::PutIntoPool.Add(this, &Effects::PutIntoPool);
}

void Effects::HandleDestroy() {
  ResourcesContainer::HandleDestroy();
  // The event is static and outlives this object, so the subscription has to end here.
  _timerElapsed = {};
}

Ref<Node> Effects::Reuse(int32_t id) {
  const Ref<ParticleSystem> system = GetFromPool(id);
  if (!system) return nullptr;

  Node& effect = system->GetNode();
  // The node's own flag may have been cleared when it was made ahead of use, and its parent is the
  // inactive root, so both are put right before the system plays.
  effect.SetActive(true);
  effect.SetParent(&GetNode());
  system->Play();
  return &effect;
}

}  // namespace vantor
