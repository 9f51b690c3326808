/*
 * Definitions of abilities and, apart from them, bindings that give an ability a level. A binding
 * refers to its ability by id, so the same ability can have different levels in different lists.
 * Both lookups go through their list from the front, and the first match wins.
 */
#include "data/spare/reference_ability.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceAbility);
VANTOR_CONTENT_TYPE(ReferenceAbilityBinding);

void ReferenceAbility::AfterLoad() {
  // Only an empty icon is filled in: the id "dash" gives "UI/Icons/Abilities/dash.icon".
  if (Icon().empty()) SetIcon("UI/Icons/Abilities/" + Id() + ".icon");
}

void ReferenceAbility::Describe(Fields& fields) {
  ReferenceIcon::Describe(fields);
  fields("settings", _settings);
  fields("logic", _logic);
  fields("isPassive", _isPassive);
  fields("isDefect", _isDefect);
  fields("isFoesAura", _isFoesAura);
  fields("isAllyAura", _isAllyAura);
  fields("isMiniGame", _isMiniGame);
  fields("hasCounter", _hasCounter);
  fields("successCounter", _successCounter);
  fields("isSpeedUp", _isSpeedUp);
  fields("isSpeedUpOverride", _isSpeedUpOverride);
  fields("effectId", _effectId);
  fields("soundOnStart", _soundOnStart);
}

bool ReferenceAbilities::TryGetReferenceAbility(std::string_view id,
                                                std::shared_ptr<ReferenceAbility>& ability) const {
  const auto found = std::find_if(List().begin(), List().end(),
                                  [id](const auto& item) { return item->Id() == id; });
  // A miss also clears the caller's pointer, so an earlier value does not survive the call.
  ability = found == List().end() ? nullptr : *found;
  return ability != nullptr;
}

void ReferenceAbilityBinding::Describe(Fields& fields) {
  ReferenceBase::Describe(fields);
  fields("ability", _ability);
  fields("level", _level);
}

int64_t ReferenceAbilitiesBindings::GetAbilityLevel(std::string_view id) const {
  for (const auto& binding : List()) {
    // Compares the id held in the binding and does not need the ability itself. A result of 0 can
    // also come from a binding whose level is 0.
    if (binding->Ability().ReferenceId() == id) return binding->Level();
  }
  return 0;
}

}  // namespace vantor
