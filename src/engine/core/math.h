#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <limits>
#include <optional>
#include <string_view>

// Space is left-handed: +x right, +y up, +z forward. Positive yaw turns right and positive pitch is
// nose-down. Angles are degrees. Vectors start as zero, rotations and matrices as the identity.
namespace vantor {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

// Channels from 0 to 1, not premultiplied.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  // "#RRGGBB" or "#RRGGBBAA", or their short forms of one digit a channel.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

// An upright rectangle; its position is the lower left corner.
struct Rect {
  Vec2 position;
  Vec2 size;

  Vec2 Max() const { return position + size; }
  Vec2 Center() const { return position + size * 0.5f; }
  bool Contains(Vec2 point) const;
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;
};

// The one way from a real to an integer: towards zero, saturating, and NaN gives 0.
template <std::integral Integer = int32_t>
constexpr Integer Truncate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

// Halves round to even.
template <std::floating_point Real>
Real RoundEven(Real value) {
  return std::nearbyint(value);
}
// Whether a real may be stored where it is saved: one that is not finite has no form in a file, so
// the caller keeps the value it had. The first refusal for each thing ("The score of", an id) is
// logged.
bool IsSavableReal(double value, std::string_view what, std::string_view id);

inline int32_t RoundToInt(double value) { return Truncate(RoundEven(value)); }
inline int32_t FloorToInt(double value) { return Truncate(std::floor(value)); }
inline int32_t CeilToInt(double value) { return Truncate(std::ceil(value)); }

// Unlike std::clamp, safe when the bounds are reversed: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
  return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
bool Approximately(float a, float b);

// Interpolation clamps t to 0..1 unless its name says otherwise.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
Color LerpUnclamped(const Color& from, const Color& to, float t);
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

// Wraps into 0 up to but not including the length.
float Repeat(float value, float length);
// The shortest turn from one angle to another, -180 to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

// Zero for a vector of length 1e-5 or less.
Vec3 Normalized(Vec3 vector);
float Angle(Vec3 from, Vec3 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Euler angles are (pitch, yaw, roll), composed yaw, pitch, roll, and read back from 0 to 360.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// The identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float t);

}  // namespace vantor
