/*
 * Converts vectors, quaternions and poses between engine and Bullet types, component by component;
 * poses go only towards Bullet, as rotation and position without scale.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/quat.h"

namespace Engine::Dynamics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace Engine::Dynamics
