#pragma once

#include <algorithm>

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

/// Its corners cross when the two do not overlap.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

/// The box grown just enough to hold the point.
constexpr Rect Including(const Rect& box, Vec2 point) {
    return {{std::min(box.min.x, point.x), std::min(box.min.y, point.y)},
            {std::max(box.max.x, point.x), std::max(box.max.y, point.y)}};
}

}  // namespace skarvel
