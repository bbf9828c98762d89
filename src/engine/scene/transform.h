#pragma once

#include "engine/math/vec2.h"

namespace skarvel {

/// A place in a parent's space: scaled first, then turned, then moved.
struct Transform {
    Vec2 position;
    float depth = 0;
    float rotation = 0;  ///< Degrees, counter-clockwise.
    Vec2 scale = Vec2::ONE;

    /// From this transform's own space into its parent's.
    Vec2 Apply(Vec2 point) const { return position + (point * scale).Rotated(rotation); }
    Transform Apply(const Transform& inner) const;

    /// From the parent's space into this transform's own.
    Vec2 Undo(Vec2 point) const;
    Transform Undo(const Transform& outer) const;

    bool operator==(const Transform&) const = default;
};

}  // namespace skarvel
