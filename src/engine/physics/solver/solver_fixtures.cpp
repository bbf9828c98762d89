/*
 * Keeps one Box2D fixture per solid collider in line with its shape. `SyncFixture` expresses the
 * shape in the space of its body and rebuilds the fixture when the body or the shape differs from
 * what the fixture was built with. Adding and removing both mark the body's mass stale, which
 * `SyncMass` later settles.
 */
#include <algorithm>

#include "engine/physics/solver/metres.h"
#include "engine/physics/solver/solver.h"

namespace skarvel {
namespace {

/// Box2D wraps a polygon in a skin. With this much taken off each side, boxes come to rest a hair's breadth apart.
constexpr float SKIN_UNITS = 0.1f;
/// Box2D cannot work with anything thinner.
constexpr float MIN_HALF_SIZE_UNITS = 0.1f;
/// A shape that differs by less has only been through another rounding.
constexpr float SAME_UNITS = 0.02f;

/// The collider's shape in the space of its body, which is never scaled.
Shape ShapeOn(const Body* body, const Collider& collider) {
    // Undoes the body's translation, then its rotation, so a collider that merely rides along
    // keeps the same shape and its fixture. Scenery keeps world space, as its body sits unrotated
    // at the origin.
    Shape shape = collider.WorldShape();
    if (!body) return shape;
    shape.center = (shape.center - body->Position()).Rotated(-body->Owner().Rotation());
    shape.across = shape.across.Rotated(-body->Owner().Rotation());
    return shape;
}

bool IsSame(const Shape& a, const Shape& b) {
    // Roughly how far a corner travels: directions 0.01 apart on half sizes of 3 and 4 give 0.01 *
    // 5 = 0.05 units, enough for a rebuild.
    const float turned = Distance(a.across, b.across) * a.halfSize.Length();
    const float resized = Distance(a.halfSize, b.halfSize) + std::abs(a.radius - b.radius);
    return Distance(a.center, b.center) + turned + resized < SAME_UNITS;
}

b2PolygonShape ToPolygon(const Shape& box, Vec2 bevel) {
    const float x = std::max(box.halfSize.x - SKIN_UNITS, MIN_HALF_SIZE_UNITS);
    const float y = std::max(box.halfSize.y - SKIN_UNITS, MIN_HALF_SIZE_UNITS);
    bevel = {Clamp(bevel.x, 0.0f, x), Clamp(bevel.y, 0.0f, y)};
    // A box with its two lower corners cut off. Half sizes of 8 and a bevel of 2 by 2 put the left
    // cut between (-7.9, -5.9) and (-5.9, -7.9). With no bevel those points coincide, and Box2D
    // merges them into a plain corner.
    const std::array<Vec2, 6> corners{
        {{x, y}, {-x, y}, {-x, bevel.y - y}, {bevel.x - x, -y}, {x - bevel.x, -y}, {x, bevel.y - y}}};
    std::array<b2Vec2, corners.size()> points;
    std::ranges::transform(corners, points.begin(), [&](Vec2 corner) {
        return ToMetres(box.center + box.across * corner.x + box.Up() * corner.y);
    });
    b2PolygonShape polygon;
    polygon.Set(points.data(), points.size());
    return polygon;
}

b2CircleShape ToCircle(const Shape& shape) {
    b2CircleShape circle;
    circle.m_p = ToMetres(shape.center);
    circle.m_radius = shape.radius / UNITS_PER_METRE;
    return circle;
}

struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        fixture->GetBody()->SetAwake(true);
        return true;
    }
};

}  // namespace

void Solver::SyncFixture(Collider& collider) {
    if (collider.IsTrigger()) return;
    Body* body = collider.AttachedBody();
    b2Body& simulated = Simulated(body);
    const Shape shape = ShapeOn(body, collider);
    if (collider.m_Fixture && collider.m_Fixture->GetBody() == &simulated && IsSame(shape, collider.m_FixtureShape))
        return;
    RemoveFixture(collider);
    AddFixture(collider, simulated, shape);
    // New static fixtures do not wake sleeping bodies, which would ignore the changed scenery. The
    // bounds are in world space just when there is no body.
    if (!body) WakeBodiesIn(shape.Bounds());
}

void Solver::AddFixture(Collider& collider, b2Body& simulated, const Shape& shape) {
    b2FixtureDef definition;
    // Any equal density will do, since `SyncMass` uses the fixtures for the spread and scales it
    // to the body's own mass.
    definition.density = 1;
    definition.friction = collider.Material().Friction();
    definition.restitution = collider.Material().Bounce();
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    // `CreateFixture` clones the outline, so the temporary shapes passed in below may die
    // afterwards.
    const auto create = [&](const b2Shape& outline) {
        definition.shape = &outline;
        return simulated.CreateFixture(&definition);
    };
    collider.m_Fixture = shape.IsCircle() ? create(ToCircle(shape)) : create(ToPolygon(shape, collider.Bevel()));
    // Stays as built while tiny differences are ignored, so slow drift adds up and does trigger a
    // rebuild in the end.
    collider.m_FixtureShape = shape;
    MarkMassStale(simulated);
}

void Solver::RemoveFixture(Collider& collider) {
    if (!collider.m_Fixture) return;
    b2Body& simulated = *collider.m_Fixture->GetBody();
    // Destroying a touching fixture calls `EndContact`, which reaches the collider through the
    // fixture, so the collider must still be alive here.
    simulated.DestroyFixture(std::exchange(collider.m_Fixture, nullptr));
    MarkMassStale(simulated);
}

void Solver::MarkMassStale(b2Body& simulated) {
    Body* body = Behind<Body>(simulated);
    if (!body) return;
    body->m_MassIsStale = true;
    body->MarkChanged();
}

void Solver::WakeBodiesIn(const Rect& area) {
    Waker waker;
    m_World.QueryAABB(&waker, ToMetres(area));
}

}  // namespace skarvel
