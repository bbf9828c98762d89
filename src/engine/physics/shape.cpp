#include "engine/physics/shape.h"

#include <algorithm>
#include <limits>

namespace skarvel {
namespace {

/// Less depth than this is rounding, not an overlap.
constexpr float TOUCH_UNITS = 0.01f;
constexpr float PARALLEL = 1e-6f;
constexpr float ENDLESS = std::numeric_limits<float>::infinity();

/// The distance between the centres along `axis` up to which the shapes overlap. What has no width counts its edge,
/// so that a ray cannot slip through the seam between two tiles.
float OverlapReach(const Shape& a, const Shape& b, Vec2 axis) {
    const float reachA = a.Reach(axis);
    const float reachB = b.Reach(axis);
    return reachA + reachB - (std::min(reachA, reachB) < TOUCH_UNITS ? 0 : TOUCH_UNITS);
}

std::array<Vec2, 4> SeparatingAxes(const Shape& a, const Shape& b) {
    return {b.Up(), b.across, a.Up(), a.across};
}

/// Where a moved box lies against a box that it has just reached.
Vec2 TouchPoint(const Shape& moved, const Shape& target, Vec2 normal) {
    const Vec2 leadingPoint = moved.center - normal * moved.Reach(normal);
    const bool bothUpright = std::abs(target.across.x * target.across.y) < PARALLEL;
    if (bothUpright) return target.Nearest(leadingPoint);
    if (std::abs(normal.x * normal.y) >= PARALLEL)
        return target.Nearest(moved.center - Vec2{Sign(normal.x), Sign(normal.y)} * moved.halfSize);
    const Vec2 up = target.Up();
    return target.center + target.across * (Sign(Dot(normal, target.across)) * target.halfSize.x) +
           up * (Sign(Dot(normal, up)) * target.halfSize.y);
}

std::optional<Impact> SweepToBox(const Shape& box, Vec2 direction, const Shape& target) {
    Impact impact{.distance = -ENDLESS, .point = {}, .normal = {}};
    float leaving = ENDLESS;
    for (Vec2 axis : SeparatingAxes(box, target)) {
        const float gap = Dot(target.center - box.center, axis);
        const float speed = Dot(direction, axis);
        if (std::abs(speed) < PARALLEL) {
            if (std::abs(gap) > OverlapReach(box, target, axis)) return std::nullopt;
            continue;
        }
        const float halfSpan = (box.Reach(axis) + target.Reach(axis)) / std::abs(speed);
        leaving = std::min(leaving, gap / speed + halfSpan);
        if (const float entering = gap / speed - halfSpan; entering > impact.distance) {
            impact.distance = entering;
            impact.normal = axis * -Sign(speed);
        }
    }
    if (impact.distance > leaving || leaving <= TOUCH_UNITS) return std::nullopt;
    impact.distance = std::max(impact.distance, 0.0f);
    impact.point = TouchPoint({box.center + direction * impact.distance, box.halfSize}, target, impact.normal);
    return impact;
}

/// How far a point moves before it is `radius` from `center`.
float DistanceToCircle(Vec2 start, Vec2 direction, Vec2 center, float radius) {
    const float closest = Dot(center - start, direction);
    const float halfChordSquared = radius * radius - DistanceSquared(start + direction * closest, center);
    if (closest <= 0 || halfChordSquared < 0) return ENDLESS;
    return std::max(closest - std::sqrt(halfChordSquared), 0.0f);
}

/// The box meets the circle either with a corner, or with a side at one of the circle's four poles.
std::optional<Impact> SweepToCircle(const Shape& box, Vec2 direction, const Shape& circle) {
    float distance = ENDLESS;
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        const Vec2 start = box.center + box.halfSize * corner;
        distance = std::min(distance, DistanceToCircle(start, direction, circle.center, circle.radius));
    }
    for (Vec2 pole : {Vec2::UP, Vec2::DOWN, Vec2::LEFT, Vec2::RIGHT}) {
        const auto impact = SweepToBox(box, direction, {.center = circle.center + pole * circle.radius});
        if (impact) distance = std::min(distance, impact->distance);
    }
    if (distance == ENDLESS) return std::nullopt;
    const Vec2 point = Shape{box.center + direction * distance, box.halfSize}.Nearest(circle.center);
    return Impact{distance, point, (point - circle.center).Normalized()};
}

}  // namespace

float Shape::Reach(Vec2 axis) const {
    return radius + halfSize.x * std::abs(Dot(across, axis)) + halfSize.y * std::abs(Dot(Up(), axis));
}

Rect Shape::Bounds() const {
    const Vec2 reach{Reach(Vec2::RIGHT), Reach(Vec2::UP)};
    return {center - reach, center + reach};
}

Vec2 Shape::Nearest(Vec2 point) const {
    // A coordinate that already lies within the box is left as it is, without a trace of rounding.
    const auto excess = [&](Vec2 axis, float half) {
        const float along = Dot(point - center, axis);
        return axis * (along - Clamp(along, -half, half));
    };
    return point - excess(across, halfSize.x) - excess(Up(), halfSize.y);
}

bool Overlap(const Shape& a, const Shape& b) {
    if (b.IsCircle() && !a.IsCircle()) return Overlap(b, a);
    if (a.IsCircle()) return Distance(a.center, b.Nearest(a.center)) < a.radius + b.radius;
    return std::ranges::all_of(SeparatingAxes(a, b), [&](Vec2 axis) {
        return std::abs(Dot(b.center - a.center, axis)) <= OverlapReach(a, b, axis);
    });
}

std::optional<Impact> Sweep(const Shape& box, Vec2 direction, float distance, const Shape& target) {
    if (direction == Vec2::ZERO || Overlap(box, target)) return std::nullopt;
    const auto impact = target.IsCircle() ? SweepToCircle(box, direction, target) : SweepToBox(box, direction, target);
    return impact && impact->distance <= distance ? impact : std::nullopt;
}

}  // namespace skarvel
