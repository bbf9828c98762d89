#pragma once

#include "engine/physics/collider.h"

namespace skarvel {

/// Two solid colliders that touch, as one side sees it. At least one of them belongs to a dynamic body.
struct Contact {
    Collider& own;
    Collider& other;
    Vec2 point;
    Vec2 normal;          ///< From `other` towards `own`: up for what stands on a floor.
    bool enabled = true;  ///< False while a one-way platform lets the body through.
};

}  // namespace skarvel
