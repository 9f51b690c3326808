/*
 * Compares authored sets with the current quality level on each enabling and removes those meant
 * for another level, switching nodes off and destroying components. A matching set is left
 * untouched, not switched on.
 */
#include "road/effects/quality_enabler.h"

#include "engine/content/content.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"

namespace vantor {

VANTOR_CONTENT_TYPE(QualityEnabler);

void QualityEnablerSet::Check(int32_t level) const {
  // The match is exact, not a minimum: a set for level 1 is kept at 1 but switched off at both 0
  // and 2.
  if (level == quality) return;
  for (const Ref<Node>& node : gameObjects) {
    // Empty entries in the list are passed over.
    if (node) node->SetActive(false);
  }
}

void QualityEnablerSet::Describe(Fields& fields) {
  fields("name", name);
  fields("gameObjects", gameObjects);
  fields("quality", quality);
}

void QualityEnablerSetComponent::Check(int32_t level) const {
  if (level == quality) return;
  for (const Ref<Component>& component : components) Destroy(component);
}

void QualityEnablerSetComponent::Describe(Fields& fields) {
  fields("name", name);
  fields("components", components);
  fields("quality", quality);
}

void QualityEnabler::Describe(Fields& fields) {
  fields("sets", _sets);
  fields("setsComponents", _setsComponents);
}

void QualityEnabler::HandleEnable() {
  if (!_sets) return;
  const int level = Quality::Current().Level();
  for (const QualityEnablerSet& set : *_sets) set.Check(level);
  for (const QualityEnablerSetComponent& set : _setsComponents) set.Check(level);
}

}  // namespace vantor
