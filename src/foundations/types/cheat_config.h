#pragma once

#include <cstdint>

#include "foundations/static_config.h"
#include "foundations/types/reference_type.h"
#include "foundations/types/ui_item_type.h"

namespace vantor {

// Says whether this is a cheat build, and what the developer page lists and hands out.
class CheatConfig : public StaticConfig {
 public:
  // Set by the build option VANTOR_CHEATS.
  static const bool CHEATS_SUPPORTED;

  // That, unless the platform has been told to pass for a production build.
  static bool AreCheatsSupported();

  bool CheatBuild() const { return AreCheatsSupported() && _cheatBuild; }

  void Describe(Fields& fields) override;

  vantor::ReferenceType ReferenceType = vantor::ReferenceType::None;
  UIItemType UiItemType = UIItemType::None;
  int32_t DebugMoneyAmount = 0;
  int32_t DebugCardsCount = 0;
  int32_t DebugNearMissCount = 0;

 private:
  bool _cheatBuild = false;
};

}  // namespace vantor
