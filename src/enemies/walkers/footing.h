#pragma once

#include "engine/physics/physics.h"

namespace skarvel {

/// Sets a body's sideways speed and leaves its fall alone.
inline void WalkAt(Body& body, float speed) {
    body.SetVelocity({speed, body.Velocity().y});
}

/// Whether there is something to stand on `ahead` units to the right of a walker's feet.
inline bool HasFloorAt(Vec2 feet, float ahead, LayerMask floors) {
    constexpr float PROBE_DEPTH = 8;
    return bool(Physics::CastRay(feet + Vec2{ahead, 1}, Vec2::DOWN, PROBE_DEPTH, floors));
}

/// 1 to the right, -1 to the left.
constexpr float Heading(bool goingRight) {
    return goingRight ? 1.0f : -1.0f;
}

}  // namespace skarvel
