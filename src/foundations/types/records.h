#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace vantor {

class Collider;
class Fields;

// The id that something has on one platform.
struct IdPlatform {
  void Describe(Fields& fields);

  std::string Name;
  PlatformKind Platform = PlatformKind::Android;
  std::string Id;
};

// One line of a score table.
struct PlayerHero {
  float Ping = 0;
  std::string Login;
  int32_t Rank = 0;
  int32_t Frags = 0;
  int32_t Deaths = 0;
  bool Local = false;
  int32_t Team = 0;
  int32_t Credits = 0;
  int32_t Respawns = 0;
};

struct Team {
  int32_t ID = 0;
  std::string Name;
  std::string Icon;
  int32_t Score = 0;
  std::vector<PlayerHero> Players;
};

struct TeamSettings {
  void Describe(Fields& fields);

  std::string Id = "0";
  int32_t Count = 4;
};

// One vibration and the pause after it, in milliseconds.
struct VibroPattern {
  void Describe(Fields& fields);

  float Length = 100;
  float Pause = 100;
};

// The content of a timed warning.
struct WarningMsg {
  void Describe(Fields& fields);

  std::string Header;
  std::string Message;
  std::string Icon;
  float ShowTime = 2;
  std::string ButtonMessage;
};

enum class ColliderType { None, Body, Head, All, Arm, Leg, Hand, Foot };
VANTOR_ENUM(ColliderType, None, Body, Head, All, Arm, Leg, Hand, Foot);

// A damage multiplier that holds for one collider.
struct ColliderDependence {
  // 1 for any other collider.
  float GetMultiplier(const Ref<vantor::Collider>& collider) const;
  void Describe(Fields& fields);

  std::string Name;
  Ref<vantor::Collider> Collider;
  float Multiplier = 1;
  ColliderType Type = ColliderType::None;
};

}  // namespace vantor
