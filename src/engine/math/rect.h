#pragma once

#include "engine/math/vec2.h"

namespace skarvel {

/// A box along the axes, from its lower left to its upper right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Rect Grown(float margin) const { return {min - Vec2::ONE * margin, max + Vec2::ONE * margin}; }

    /// The edges count as inside.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    constexpr bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace skarvel
