#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/stats/settings.h"
#include "foundations/types/sound_getter.h"

namespace vantor {

// A special power. The shield is not one of these: it has a config of its own.
class ReferenceAbility : public ReferenceIcon {
 public:
  void Describe(Fields& fields) override;
  // One without an icon of its own takes the one named after its id.
  void AfterLoad() override;

  const std::shared_ptr<vantor::Settings>& Settings() const { return _settings; }
  const std::string& Logic() const { return _logic; }
  int32_t SuccessCounter() const { return _successCounter; }
  int32_t EffectId() const { return _effectId; }
  const SoundGetter& SoundOnStart() const { return _soundOnStart; }

  bool IsPassive() const { return _isPassive; }
  bool IsDefect() const { return _isDefect; }
  bool IsFoesAura() const { return _isFoesAura; }
  bool IsAllyAura() const { return _isAllyAura; }
  bool IsAura() const { return _isAllyAura || _isFoesAura; }
  bool IsMiniGame() const { return _isMiniGame; }
  bool HasCounter() const { return _hasCounter; }
  bool IsSpeedUp() const { return _isSpeedUp; }
  bool IsSpeedUpOverride() const { return _isSpeedUpOverride; }

 private:
  std::shared_ptr<vantor::Settings> _settings = std::make_shared<vantor::Settings>();
  std::string _logic = "speed";
  bool _isPassive = false;
  bool _isDefect = false;
  bool _isFoesAura = false;
  bool _isAllyAura = false;
  bool _isMiniGame = false;
  bool _hasCounter = false;
  int32_t _successCounter = 0;
  bool _isSpeedUp = false;
  bool _isSpeedUpOverride = false;
  int32_t _effectId = -1;
  SoundGetter _soundOnStart;
};

class ReferenceAbilities : public ReferenceList<ReferenceAbility, ReferenceType::Abilities> {
 public:
  // The first of that id.
  bool TryGetReferenceAbility(std::string_view id,
                              std::shared_ptr<ReferenceAbility>& ability) const;
};

// Gives an ability a level.
class ReferenceAbilityBinding : public ReferenceBase {
 public:
  void Describe(Fields& fields) override;

  const ReferenceGetter& Ability() const { return _ability; }
  void SetAbility(ReferenceGetter ability) { _ability = std::move(ability); }
  int64_t Level() const { return _level; }
  void SetLevel(int64_t level) { _level = level; }

 private:
  ReferenceGetter _ability;
  int64_t _level = 0;
};

class ReferenceAbilitiesBindings : public ReferenceList<ReferenceAbilityBinding> {
 public:
  // The first binding's; 0 for an ability that has none.
  int64_t GetAbilityLevel(std::string_view id) const;
};

}  // namespace vantor
