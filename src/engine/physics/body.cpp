/*
 * Holds the state of one body and tells the solver when it has altered. Setters store a value, and
 * `MarkChanged` hands a running body to `Solver` once, however many setters follow while its flag
 * is up. Whatever is set while the body is not running waits for `OnEnable`, which marks it again.
 * Enabling and disabling also mark the colliders below, since they may now belong to another body.
 */
#include "engine/physics/body.h"

#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/physics/solver/solver.h"
#include "engine/scene/schema.h"

namespace skarvel {

void Body::Describe(Schema<Body>& schema) {
    schema.Field("kinematic", &Body::m_Kinematic)
        .Field("fixedRotation", &Body::m_FixedRotation)
        .Field("mass", &Body::m_Mass)
        .Field("gravityScale", &Body::m_GravityScale)
        .Field("damping", &Body::m_Damping)
        .Field("angularDamping", &Body::m_AngularDamping)
        .Field("velocity", &Body::m_Velocity)
        .MethodWith("SetKinematic", &Body::SetKinematic)
        .MethodWith("SetVelocity", &Body::SetVelocity)
        .MethodWith("SetAngularVelocity", &Body::SetAngularVelocity)
        .MethodWith("SetGravityScale", &Body::SetGravityScale)
        .MethodWith("SetDamping", &Body::SetDamping)
        .MethodWith("AddImpulse", &Body::AddImpulse);
}

void Body::SetKinematic(bool kinematic) {
    // An equal value leaves early, so the mass is not marked stale for nothing.
    if (std::exchange(m_Kinematic, kinematic) == kinematic) return;
    m_MassIsStale = true;
    MarkChanged();
}

void Body::SetVelocity(Vec2 velocity) {
    if (!std::isfinite(velocity.LengthSquared())) throw std::invalid_argument("a velocity must be finite");
    if (std::exchange(m_Velocity, velocity) != velocity) MarkChanged();
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    if (std::exchange(m_AngularVelocity, degreesPerSecond) != degreesPerSecond) MarkChanged();
}

void Body::AddForce(Vec2 force) {
    m_Force += force;
    MarkChanged();
}

void Body::AddForceAt(Vec2 force, Vec2 worldPoint) {
    const Vec2 lever = worldPoint - Position();
    m_ForceAtOrigin += force;
    // A force of (0, 3) at a lever of (2, 0) adds 2 * 3 - 0 * 0 = 6. Several calls before a step
    // add up.
    m_Moment += lever.x * force.y - lever.y * force.x;
    MarkChanged();
}

void Body::AddImpulse(Vec2 impulse) {
    // With a mass of 2, an impulse of (6, 0) adds (3, 0). `OnCreate` rejects a mass of 0, and
    // `SetVelocity` throws if the sum is not finite.
    if (!m_Kinematic) SetVelocity(m_Velocity + impulse / m_Mass);
}

void Body::SetGravityScale(float scale) {
    if (std::exchange(m_GravityScale, scale) != scale) MarkChanged();
}

void Body::SetDamping(float damping) {
    m_Damping = damping;
    MarkChanged();
}

void Body::SetFixedRotation(bool fixed) {
    m_FixedRotation = fixed;
    m_MassIsStale = true;
    MarkChanged();
}

void Body::OnCreate() {
    if (m_Mass <= 0) throw DataError(Owner().Path() + ": a body's mass must be above 0");
}

void Body::OnEnable() {
    MarkChanged();
    MarkCollidersChanged();
}

void Body::OnDisable() {
    PerRun<Solver>().RemoveBody(*this);
    // The index looks up their body again at its next refresh and finds an enabled one higher up,
    // or none.
    MarkCollidersChanged();
    m_Velocity = m_Force = m_ForceAtOrigin = {};
    m_AngularVelocity = m_Moment = 0;
}

void Body::OnMoved() {
    // Moves that the simulation makes itself must not count as placements.
    if (m_IsFollowing) return;
    m_WasPlaced = true;
    MarkChanged();
}

void Body::MarkChanged() {
    if (IsRunning() && !std::exchange(m_Changed, true)) PerRun<Solver>().MarkChanged(*this);
}

void Body::MarkCollidersChanged() {
    for (Collider* collider : Owner().GetAllAtOrBelow<Collider>()) collider->MarkChanged();
}

}  // namespace skarvel
