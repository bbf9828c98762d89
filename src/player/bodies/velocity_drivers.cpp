/*
 * Three components that drive m_RigidBody by writing its velocity: one for a short change, one for
 * a steady fall and one for being pushed.
 */
#include "player/bodies/velocity_drivers.h"

#include "engine/physics/physics.h"
#include "engine/scene/schema.h"

namespace skarvel {

void VelocityModifier::Describe(Schema<VelocityModifier>& schema) {
    schema.MethodWith("AddVelocity", &VelocityModifier::AddVelocity)
        .MethodWith("SetIsAffected", &VelocityModifier::SetIsAffected);
}

void VelocityModifier::AddVelocity(Vec2 change) {
    // While the flag is set further changes are ignored, so the cached velocity stays the one from
    // before the first.
    if (std::exchange(m_IsAffected, true)) return;
    m_CachedVelocity = m_RigidBody->Velocity();
    m_RigidBody->SetVelocity(m_CachedVelocity + change);
}

void VelocityModifier::OnStep() {
    // With (3, 0) cached and (0, 5) added, the body has (3, 5) until this step puts it back to (3,
    // 0).
    if (m_IsAffected) m_RigidBody->SetVelocity(m_CachedVelocity);
}

void ArtificialFall::Describe(Schema<ArtificialFall>& schema) {
    schema.Field("m_FallSpeed", &ArtificialFall::m_FallSpeed)
        .Field("m_CastSize", &ArtificialFall::m_CastSize)
        .Field("m_CastOffset", &ArtificialFall::m_CastOffset)
        .Field("m_CollideWith", &ArtificialFall::m_CollideWith);
}

void ArtificialFall::OnStep() {
    // Looks one box height down from the offset position.
    const Hit floor = Physics::CastBox(Position() + m_CastOffset, m_CastSize, Vec2::DOWN, m_CastSize.y, m_CollideWith);
    m_RigidBody->SetVelocity(floor ? Vec2::ZERO : Vec2::DOWN * m_FallSpeed);
    // Snaps to the point hit, and skips the write when already there.
    if (floor && floor.point != Position()) SetPosition(floor.point);
}

void Pushable::Describe(Schema<Pushable>& schema) {
    schema.Field("m_PushedBy", &Pushable::m_PushedBy);
}

void Pushable::OnContactStay(const Contact& contact) {
    if (!m_PushedBy.Has(contact.other.GetLayer())) return;
    // Copies both axes; a collider without a body pushes nothing.
    if (const Ref<Body> pusher = contact.other.AttachedBody()) m_RigidBody->SetVelocity(pusher->Velocity());
}

}  // namespace skarvel
