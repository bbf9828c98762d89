/*
 * Moves or turns an object at a steady rate. The movement reads m_PlayOnAwake at each step, so
 * others can switch it at any time, while the rotation copies it to m_IsPlaying when enabled.
 */
#include "objects/motion/constant_motion.h"

#include "engine/base/clock.h"
#include "engine/physics/body.h"
#include "engine/scene/schema.h"

namespace skarvel {

void ConstantMovement::Describe(Schema<ConstantMovement>& schema) {
    schema.Field("m_Direction", &ConstantMovement::m_Direction)
        .Field("m_Speed", &ConstantMovement::m_Speed)
        .Field("m_PlayOnAwake", &ConstantMovement::m_PlayOnAwake)
        .Field("m_UsePhysics", &ConstantMovement::m_UsePhysics);
}

void ConstantMovement::OnStep() {
    if (!m_PlayOnAwake) return;
    // Only the direction's angle counts, not its length: (3, 4) at speed 2 gives (1.2, 1.6).
    const Vec2 velocity = m_Direction.Normalized() * m_Speed;
    if (!m_UsePhysics) {
        SetPosition(Position() + velocity * Clock::STEP_SECONDS);
    } else if (Body* body = Get<Body>()) {
        body->SetVelocity(velocity);
    }
}

void ConstantRotation::Describe(Schema<ConstantRotation>& schema) {
    schema.Field("m_PlayOnAwake", &ConstantRotation::m_PlayOnAwake)
        .Field("m_RotationSpeed", &ConstantRotation::m_RotationSpeed);
}

void ConstantRotation::OnFrame() {
    // The remainder keeps the angle within one turn: 359 + 2 becomes 1.
    if (m_IsPlaying) Owner().SetRotation(std::fmod(Owner().Rotation() + m_RotationSpeed * Clock::Delta(), 360.0f));
}

}  // namespace skarvel
