#pragma once

#include <memory>

#include "engine/core/math.h"

// What the roulette's strip, result card and sounds agree on about a reward.
namespace vantor {

class DataUnitVantor;
class IPayer;
class IPrice;

// Stands in for a colour that the scheme lacks.
inline constexpr Color kUnknownRarityColor{0.5f, 0.5f, 0.5f, 1};

// Null for a reward of anything but a car.
std::shared_ptr<DataUnitVantor> RewardedCar(const IPayer& records, const IPrice& reward);

// Whether the car is rare enough for a crown and a fanfare.
bool IsVIPCar(const DataUnitVantor& car);

}  // namespace vantor
