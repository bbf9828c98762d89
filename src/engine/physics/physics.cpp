/*
 * Builds a shape for each query and passes it to `ColliderIndex`; `Step` and `EndBrokenPairs`
 * drive the simulation side. Casts end in `CastBox` and overlap tests in `OverlapAll`, and the
 * forms that return one collider take the first of the full list. `Step` depends on its order:
 * simulate, look for overlaps, forget the changes, then deliver.
 */
#include "engine/physics/physics.h"

#include "engine/physics/solver/collider_index.h"
#include "engine/physics/solver/pair_tracker.h"
#include "engine/physics/solver/solver.h"

namespace skarvel {
namespace {

Snapshot<Collider*> OverlapAll(const Shape& shape, LayerMask mask) {
    return PerRun<ColliderIndex>().Overlapping(shape, mask);
}

Collider* First(const Snapshot<Collider*>& colliders) {
    return colliders.empty() ? nullptr : colliders[0];
}

}  // namespace

Hit Physics::CastRay(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return CastBox(origin, Vec2::ZERO, direction, distance, mask);
}

Hit Physics::CastLine(Vec2 from, Vec2 to, LayerMask mask) {
    // From (0, 0) to (3, 4) the distance is 5, and `CastBox` shortens the direction to (0.6, 0.8).
    return CastRay(from, to - from, Distance(from, to), mask);
}

Hit Physics::CastBox(Vec2 center, Vec2 size, Vec2 direction, float distance, LayerMask mask) {
    return PerRun<ColliderIndex>().Cast(Shape::Box(center, size), direction.Normalized(), distance, mask);
}

Collider* Physics::OverlapPoint(Vec2 point, LayerMask mask) {
    return First(OverlapPointAll(point, mask));
}

Collider* Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    return First(OverlapCircleAll(center, radius, mask));
}

Collider* Physics::OverlapBox(Vec2 center, Vec2 size, LayerMask mask) {
    return First(OverlapBoxAll(center, size, mask));
}

Snapshot<Collider*> Physics::OverlapPointAll(Vec2 point, LayerMask mask) {
    return OverlapBoxAll(point, Vec2::ZERO, mask);
}

Snapshot<Collider*> Physics::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    return OverlapAll(Shape::Circle(center, radius), mask);
}

Snapshot<Collider*> Physics::OverlapBoxAll(Vec2 center, Vec2 size, LayerMask mask) {
    return OverlapAll(Shape::Box(center, size), mask);
}

void Physics::Step() {
    ColliderIndex& index = PerRun<ColliderIndex>();
    PairTracker& pairs = PerRun<PairTracker>();
    PerRun<Solver>().Step(index.Changed());
    pairs.RecheckOverlapsOfChanged();
    // Runs after the solver, so that overlaps are judged where the bodies have ended up.
    index.ForEachChangedOverlap([](Collider& a, Collider& b) { PerRun<PairTracker>().Overlap(a, b); });
    // Has to come before `Deliver`: a collider altered during delivery then stays listed for the
    // next step instead of being wiped with the old changes.
    index.ForgetChanges();
    pairs.Deliver();
}

void Physics::EndBrokenPairs() {
    PerRun<PairTracker>().EndBroken();
}

}  // namespace skarvel
