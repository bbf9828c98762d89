#include "engine/physics/collision_rules.h"
#include "engine/physics/one_way_platform.h"
#include "engine/physics/solver/metres.h"
#include "engine/physics/solver/pair_tracker.h"
#include "engine/physics/solver/solver.h"

namespace skarvel {
namespace {

/// A one-way platform still holds, and lifts, feet that are this far below its top.
constexpr float FOOTHOLD_DEPTH_UNITS = 2;
/// A push less upright than this comes from the platform's side.
constexpr float MIN_UPWARD_PUSH = 0.5f;

const OneWayPlatform* PlatformOf(b2Fixture& fixture) {
    const OneWayPlatform* platform = Behind<Collider>(fixture)->Get<OneWayPlatform>();
    return platform && platform->IsEnabled() ? platform : nullptr;
}

bool Admits(b2Fixture& fixture, Layer other) {
    const OneWayPlatform* platform = PlatformOf(fixture);
    return !platform || platform->Meets(other);
}

/// Where it is in the middle of the step, which the collider itself does not know yet.
Rect CurrentBounds(const b2Fixture& fixture) {
    b2AABB bounds;
    fixture.GetShape()->ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), 0);
    return {ToUnits(bounds.lowerBound), ToUnits(bounds.upperBound)};
}

bool LetsThrough(b2Fixture& fixture, const b2Fixture& visitor, Vec2 push) {
    if (!PlatformOf(fixture)) return false;
    return push.y < MIN_UPWARD_PUSH ||
           CurrentBounds(visitor).min.y < CurrentBounds(fixture).max.y - FOOTHOLD_DEPTH_UNITS;
}

}  // namespace

bool Solver::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Layer layerA = Behind<Collider>(*a)->GetLayer();
    const Layer layerB = Behind<Collider>(*b)->GetLayer();
    return PerRun<CollisionRules>().LayersMeeting(layerA).Has(layerB) && Admits(*a, layerB) && Admits(*b, layerA);
}

void Solver::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Fixture& a = *contact->GetFixtureA();
    b2Fixture& b = *contact->GetFixtureB();
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const Vec2 towardsB{manifold.normal.x, manifold.normal.y};
    const Vec2 point = ToUnits(0.5f * (manifold.points[0] + manifold.points[contact->GetManifold()->pointCount - 1]));
    const bool enabled = !LetsThrough(a, b, towardsB) && !LetsThrough(b, a, -towardsB);
    contact->SetEnabled(enabled);
    PerRun<PairTracker>().Touch({*Behind<Collider>(b), *Behind<Collider>(a), point, towardsB, enabled});
}

void Solver::EndContact(b2Contact* contact) {
    PerRun<PairTracker>().Separate(*Behind<Collider>(*contact->GetFixtureA()),
                                   *Behind<Collider>(*contact->GetFixtureB()));
}

}  // namespace skarvel
