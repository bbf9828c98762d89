#pragma once

#include <array>
#include <optional>

#include "engine/math/rect.h"

namespace skarvel {

/// The exact area of a collider or a query: a box, turned or not, or a circle. A point is a box of no size.
struct Shape {
    static Shape Box(Vec2 center, Vec2 size, float degrees = 0) {
        return {center, Vec2{std::abs(size.x), std::abs(size.y)} / 2, Vec2::RIGHT.Rotated(degrees)};
    }
    static Shape Circle(Vec2 center, float radius) { return {.center = center, .radius = std::abs(radius)}; }

    Vec2 center = {};
    Vec2 halfSize = {};
    Vec2 across = Vec2::RIGHT;  ///< The box's own x axis.
    float radius = 0;

    bool IsCircle() const { return radius > 0; }
    Vec2 Up() const { return {-across.y, across.x}; }
    /// How far it reaches from its centre along a unit vector.
    float Reach(Vec2 axis) const;
    Rect Bounds() const;
    /// The point of the shape that is nearest to `point`. Not for circles.
    Vec2 Nearest(Vec2 point) const;
};

/// Shapes that only touch do not overlap, except that a point on an edge is inside.
bool Overlap(const Shape& a, const Shape& b);

struct Impact {
    float distance = 0;
    Vec2 point;
    Vec2 normal;
};

/// Where an upright box (or a point) that moves along a unit vector first meets `target`, unless it starts inside it.
/// Where two sides meet flat, the point is the one nearest to the middle of the moving box.
std::optional<Impact> Sweep(const Shape& box, Vec2 direction, float distance, const Shape& target);

}  // namespace skarvel
