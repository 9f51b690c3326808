#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "foundations/extensions/rich_text.h"
#include "foundations/extensions/scene_helpers.h"

namespace vantor::KzToolBox {

using ExtensionMethods::GetCenteredItemPos;
using ExtensionMethods::SetAlpha;

// Red is the lowest byte and alpha the highest.
Color GetColor(uint32_t color);

inline Vec3 GetV3(Vec2 v, int32_t z = 0) { return {v, static_cast<float>(z)}; }
// Each component to the nearest whole number, halves to even.
inline Vec2 Round(Vec2 v) { return {RoundEven(v.x), RoundEven(v.y)}; }
inline Vec3 Round(Vec3 v) { return {RoundEven(v.x), RoundEven(v.y), RoundEven(v.z)}; }
// Each component towards zero.
inline Vec2 Clamp(Vec2 v) { return glm::trunc(v); }
inline Vec3 Clamp(Vec3 v) { return glm::trunc(v); }

// How many divisions by 10 bring the value to 10 or less.
int32_t Value10Degree(float value);

enum class DateKind { Local, Universal };

// Seconds since 1970-01-01 00:00:00 universal time, and from the first date to the second.
double GetUnixEpoch(const DateTime& dateTime, DateKind kind = DateKind::Local);
double GetUnixEpochDif(const DateTime& dateTime1, const DateTime& dateTime2);

}  // namespace vantor::KzToolBox
