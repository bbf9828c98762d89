#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/physics.h"

namespace skarvel {

/// Mirrors bodies and solid colliders into Box2D, runs it, and moves the objects after it. Triggers never get here.
/// All scenery shares one static body: Box2D visits every body in every step, but no fixture that holds still.
class Solver : b2ContactListener, b2ContactFilter {
public:
    Solver();

    void MarkChanged(Body& body) { m_ChangedBodies.emplace_back(&body); }
    void RemoveBody(Body& body);
    void RemoveFixture(Collider& collider);

    void Step(const std::vector<Ref<Collider>>& changedColliders);

private:
    // solver_bodies.cpp
    b2Body& Simulated(Body* body);
    void SyncBody(Body& body);
    void Place(Body& body);
    void Pin(Body& body);
    static void SyncMass(Body& body);
    static void SyncMotion(Body& body);
    void MoveObjects();

    // solver_fixtures.cpp
    void SyncFixture(Collider& collider);
    void AddFixture(Collider& collider, b2Body& simulated, const Shape& shape);
    static void MarkMassStale(b2Body& simulated);
    void WakeBodiesIn(const Rect& area);

    // solver_contacts.cpp
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* earlier) override;
    void EndContact(b2Contact* contact) override;

    b2World m_World;
    b2Body* m_Scenery = nullptr;
    std::vector<Ref<Body>> m_ChangedBodies;
};

/// The component behind a Box2D body or fixture. Null for the scenery's body.
template <class Mirrored, class Native>
Mirrored* Behind(Native& native) {
    return reinterpret_cast<Mirrored*>(native.GetUserData().pointer);
}

}  // namespace skarvel
