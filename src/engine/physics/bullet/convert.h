/*
 * Converts vectors and poses between the engine's types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/pose.h"

// Bullet's arithmetic has no handedness, so numbers pass through unchanged.
namespace vantor {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

inline btTransform ToBullet(const Pose& pose) {
  const Quat& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

// The quaternion's order changes on the way: Bullet's constructor takes w last and Quat's takes it
// first.
inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace vantor
