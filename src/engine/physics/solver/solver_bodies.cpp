/*
 * Carries bodies into Box2D before a step and their motion back to the objects after it. `Step`
 * syncs fixtures first, because a new or removed fixture makes its body's mass stale, and then the
 * changed bodies, whose mass, place and motion are pushed in that order. After the world has run,
 * `MoveObjects` copies velocities, positions and rotations back. Box2D bodies are created on first
 * need by `Simulated` and hold a pointer to their `Body`, so `RemoveBody` has to run before that
 * `Body` is freed.
 */
#include <algorithm>

#include "engine/base/clock.h"
#include "engine/physics/collision_rules.h"
#include "engine/physics/hinge.h"
#include "engine/physics/solver/metres.h"
#include "engine/physics/solver/solver.h"

namespace skarvel {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
/// A body without a solid collider turns as a box of one cell would.
constexpr float CELL_INERTIA_PER_MASS = 1.0f / 6;

int TreeDepth(const Object& object) {
    return object.Parent() ? TreeDepth(*object.Parent()) + 1 : 0;
}

}  // namespace

Solver::Solver() : m_World(ToMetres(Vec2::DOWN * PerRun<CollisionRules>().Gravity())) {
    const b2BodyDef scenery;
    // Must be the first body made: Box2D puts new bodies at the head of its list, so this one
    // stays last, and `MoveObjects` stops there.
    m_Scenery = m_World.CreateBody(&scenery);
    m_World.SetContactListener(this);
    m_World.SetContactFilter(this);
}

void Solver::Step(const std::vector<Ref<Collider>>& changedColliders) {
    for (Collider* collider : changedColliders)
        if (collider && collider->IsRunning()) SyncFixture(*collider);
    for (Body* body : m_ChangedBodies)
        if (body) SyncBody(*body);
    m_ChangedBodies.clear();
    m_World.Step(Clock::STEP_SECONDS, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    MoveObjects();
}

b2Body& Solver::Simulated(Body* body) {
    if (!body) return *m_Scenery;
    if (!body->m_Simulated) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = ToMetres(body->Position());
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(body);
        body->m_Simulated = m_World.CreateBody(&definition);
        // Both flags make the first `SyncBody` set the mass and the full transform; the definition
        // above leaves out the rotation.
        body->m_WasPlaced = body->m_MassIsStale = true;
    }
    return *body->m_Simulated;
}

// Fixtures go through `RemoveFixture` so that their colliders drop their pointers; `DestroyBody`
// alone would free the fixtures and leave those pointers dangling.
void Solver::RemoveBody(Body& body) {
    if (!body.m_Simulated) return;
    while (b2Fixture* fixture = body.m_Simulated->GetFixtureList()) RemoveFixture(*Behind<Collider>(*fixture));
    m_World.DestroyBody(std::exchange(body.m_Simulated, nullptr));
}

void Solver::SyncBody(Body& body) {
    body.m_Changed = false;
    if (!body.IsRunning()) return;
    b2Body& simulated = Simulated(&body);
    // Mass goes before motion: moving the centre of mass makes Box2D adjust the velocity, and a
    // change of type clears the forces. `SyncMotion` then has the last word.
    if (std::exchange(body.m_MassIsStale, false)) SyncMass(body);
    if (std::exchange(body.m_WasPlaced, false)) Place(body);
    SyncMotion(body);
    simulated.SetAwake(true);
}

void Solver::Place(Body& body) {
    body.m_Simulated->SetTransform(ToMetres(body.Position()), Radians(body.Owner().Rotation()));
    Pin(body);
}

// Replaces the body's joint with one at the hinge's present anchor, or with none when the hinge is
// absent or not running.
void Solver::Pin(Body& body) {
    if (const b2JointEdge* pin = body.m_Simulated->GetJointList()) m_World.DestroyJoint(pin->joint);
    const Ref<Hinge> hinge = body.Get<Hinge>();
    if (!hinge || !hinge->IsRunning()) return;
    b2RevoluteJointDef pin;
    pin.Initialize(m_Scenery, body.m_Simulated, ToMetres(body.Owner().World().Apply(hinge->m_Anchor)));
    // All scenery is one body, so without this a hinged body would pass through all of it.
    pin.collideConnected = true;
    // Overrides the angle that `Initialize` took from the current pose, so limits count from the
    // rest rotation: rest 90 with limits -45 and 45 allows rotations from 45 to 135 degrees.
    pin.referenceAngle = Radians(hinge->m_RestRotation);
    if (hinge->m_Limits) {
        pin.enableLimit = true;
        pin.lowerAngle = Radians(std::min(hinge->m_Limits->x, hinge->m_Limits->y));
        pin.upperAngle = Radians(std::max(hinge->m_Limits->x, hinge->m_Limits->y));
    }
    m_World.CreateJoint(&pin);
}

// The colliders say how the mass is spread; the body says how much there is.
void Solver::SyncMass(Body& body) {
    b2Body& simulated = *body.m_Simulated;
    simulated.SetType(body.m_Kinematic ? b2_kinematicBody : b2_dynamicBody);
    simulated.SetFixedRotation(body.m_FixedRotation);
    simulated.ResetMassData();
    b2MassData spread;
    simulated.GetMassData(&spread);
    // Scales the inertia along with the mass: colliders giving mass 2 and inertia 0.5 on a body of
    // mass 6 yield 6 * 0.5 / 2 = 1.5. `SetMassData` must stay last, since the type and rotation
    // setters recompute the mass from the fixtures.
    spread.I = body.m_Mass * (spread.mass > 0 ? spread.I / spread.mass : CELL_INERTIA_PER_MASS);
    spread.mass = body.m_Mass;
    simulated.SetMassData(&spread);
}

void Solver::SyncMotion(Body& body) {
    b2Body& simulated = *body.m_Simulated;
    simulated.SetGravityScale(body.m_GravityScale);
    simulated.SetLinearDamping(body.m_Damping);
    simulated.SetAngularDamping(body.m_AngularDamping);
    simulated.SetLinearVelocity(ToMetres(body.m_Velocity));
    simulated.SetAngularVelocity(Radians(body.m_AngularVelocity));
    simulated.ApplyForceToCenter(ToMetres(std::exchange(body.m_Force, {})), true);
    // Acts at the body's origin, so it also turns the body when the centre of mass lies elsewhere.
    // Like the other forces, it is taken out as it is applied and works for one step.
    simulated.ApplyForce(ToMetres(std::exchange(body.m_ForceAtOrigin, {})), simulated.GetPosition(), true);
    // Torque holds length squared, hence the division by 256: 512 becomes 2.
    simulated.ApplyTorque(std::exchange(body.m_Moment, 0) / (UNITS_PER_METRE * UNITS_PER_METRE), true);
}

void Solver::MoveObjects() {
    struct Moving {
        int depth;
        int id;
        Body* body;
    };
    Snapshot<Moving> moving;
    for (b2Body* simulated = m_World.GetBodyList(); simulated != m_Scenery; simulated = simulated->GetNext()) {
        Body& body = *Behind<Body>(*simulated);
        const bool wasMoving = body.m_Velocity != Vec2::ZERO || body.m_AngularVelocity != 0;
        // A body that has just fallen asleep still passes once, because its stored velocity is not
        // yet zero; otherwise it would keep reporting the old one.
        if (!wasMoving && (body.m_Kinematic || !simulated->IsAwake())) continue;
        body.m_Velocity = ToUnits(simulated->GetLinearVelocity());
        body.m_AngularVelocity = Degrees(simulated->GetAngularVelocity());
        moving.Add({TreeDepth(body.Owner()), body.InstanceId(), &body});
    }
    // Parents go first, or moving one would push its children off the places that they have just been given.
    std::ranges::sort(moving, {}, [](const Moving& entry) { return std::pair(entry.depth, entry.id); });
    for (const auto& [depth, id, body] : moving) {
        const Vec2 position = ToUnits(body->m_Simulated->GetPosition());
        body->m_IsFollowing = true;
        // Dividing and multiplying by 16 is exact in binary floats, so the round trip by itself
        // does not make a resting body look moved.
        if (position != body->Position()) body->SetPosition(position);
        if (body->m_AngularVelocity != 0) body->Owner().SetRotation(Degrees(body->m_Simulated->GetAngle()));
        body->m_IsFollowing = false;
    }
}

}  // namespace skarvel
