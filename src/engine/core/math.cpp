/*
 * Implements the scalar, colour, vector and rotation helpers. Angles are wrapped through Repeat,
 * and the rotation builders pass their axes through Normalized, whose zero result tells them to
 * fall back. IsSavableReal alone keeps state: the set of things it has already reported.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace vantor {

bool IsSavableReal(double value, std::string_view what, std::string_view id) {
  if (std::isfinite(value)) return true;
  static std::set<std::string, std::less<>> refused;
  const std::string name = Format("{0} {1}", what, Log::Untrusted(id));
  if (refused.insert(name).second) {
    Log::Error(Format("{0} came out as {1} and keeps its last value", name, value));
  }
  return false;
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // Up to four digits count as the short form: "#f80" has three channels of one digit, "#ff8800"
  // three of two. A length of 5 or 7 fits neither form and is refused.
  const size_t digits = text.size() <= 4 ? 1 : 2;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

  float channels[] = {0, 0, 0, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned level = 0;
    // Parsing stops at the first character that is no hex digit, so ending early means a malformed
    // channel.
    if (std::from_chars(first, first + digits, level, 16).ptr != first + digits)
      return std::nullopt;
    // Dividing by 15 makes a short digit equal to its doubled form: 8/15 is the same as 0x88/255.
    channels[i] = static_cast<float>(level) / (digits == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

bool Rect::Contains(Vec2 point) const {
  return point.x >= position.x && point.y >= position.y && point.x < Max().x && point.y < Max().y;
}

bool Approximately(float a, float b) {
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  // The tolerance is relative, about 0.001 near 1000. Its tiny floor lets two zeros pass the
  // strict comparison.
  return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

Color LerpUnclamped(const Color& from, const Color& to, float t) {
  return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t),
          LerpUnclamped(from.b, to.b, t), LerpUnclamped(from.a, to.a, t)};
}

float InverseLerp(float from, float to, float value) {
  // Reversed ends work too: from 10 to 0, the value 7 gives 0.3.
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target >= current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const float distance = glm::distance(current, target);
  // The test for zero prevents a division by zero when the points coincide and maxDistance is
  // negative.
  if (distance == 0 || distance <= maxDistance) return target;
  return current + (target - current) / distance * maxDistance;
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // -30 wraps to 330 for a length of 360. A tiny negative value can round up to the length itself,
  // which has to become 0; NaN ends as 0 too.
  return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 is past the half turn and becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3(0);
}

float Angle(Vec3 from, Vec3 to) {
  const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine of parallel vectors just past 1, where acos would give NaN.
  return std::acos(Clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * kRadiansToDegrees;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat FromEuler(Vec3 degrees) {
  // The rightmost factor acts first: roll, then pitch, then yaw. ToEuler relies on this order.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0];
  const Vec3 up = axes[1];
  const Vec3 forward = axes[2];
  // Forward is (sin yaw * cos pitch, -sin pitch, cos yaw * cos pitch), so this is the size of cos
  // pitch, and pitch is read between -90 and 90 before wrapping.
  const float level = std::hypot(forward.x, forward.z);

  // Straight up or down, yaw and roll turn about one axis; the whole turn then counts as yaw.
  const bool isVertical = level < 1e-4f;
  const Vec3 radians(std::atan2(-forward.y, level),
                     isVertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                     isVertical ? 0 : std::atan2(right.y, up.y));

  Vec3 degrees = radians * kRadiansToDegrees;
  for (int i = 0; i < 3; ++i)
    degrees[i] = std::abs(degrees[i]) < 1e-3f ? 0 : Repeat(degrees[i], 360);
  return degrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return {};
  Vec3 right = Normalized(glm::cross(up, forward));
  // The cross product vanishes when up is zero or parallel to forward. World up is tried next, and
  // kRight serves when forward is itself vertical.
  if (right == Vec3(0)) right = Normalized(glm::cross(kUp, forward));
  if (right == Vec3(0)) right = kRight;
  // The up axis is rebuilt from the other two, since the one passed in need not be perpendicular
  // to forward.
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

}  // namespace vantor
