/*
 * Keeps a fixed table that ties a class name and a field name to the kind of picker an editor
 * offers for that field, and hands it out as a read-only span.
 */
#include "foundations/toolkit/editor/field_markers.h"

namespace vantor {

std::span<const FieldMarker> FieldMarkers() {
  using enum ReferenceType;
  // Static storage keeps the returned span valid for the whole run. A class may take several rows,
  // one for each field, as Chaser does.
  static constexpr FieldMarker kMarkers[] = {
      {"RequirementTimeResource", "timeResource", ReferenceSelectorAttribute{Resources}},
      {"UIButtonADS", "strKeyOnFail", ReferenceSelectorAttribute{Actions}},
      {"UIToggle", "dataBoolId", ReferenceSelectorAttribute{Bools}},
      {"MaterialBinder", "id", EffectSelector{}},
      {"ReferenceAbility", "effectId", EffectSelector{}},
      {"EffectPlayer", "effectId", EffectSelector{}},
      {"PutIntoPullByTimer", "id", EffectSelector{}},
      {"RewardMono", "effectOnGet", EffectSelector{}},
      {"EffectSetting", "id", EffectSelector{}},
      {"Chaser", "crashEffect", EffectSelector{}},
      {"Chaser", "screenEffect", EffectSelector{}},
      {"RailroadBarrierDestroyable", "crashEffect", EffectSelector{}},
      {"VehicleVantor", "effectMoney", EffectSelector{}, "MoneyEffect"},
      {"VehiclesConfig", "EffectPassenger", EffectSelector{}},
  };
  return kMarkers;
}

}  // namespace vantor
