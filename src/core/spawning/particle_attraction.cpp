/*
 * Steers live particles by rewriting their velocity on each frame, so whatever speed they had
 * before is lost until they arrive.
 */
#include "core/spawning/particle_attraction.h"

#include "core/utils/utils.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

constexpr float ARRIVED_UNITS_SQUARED = 0.02f;

}  // namespace

void ParticleAttraction::Describe(Schema<ParticleAttraction>& schema) {
    schema.Needs<ParticleSystem>()
        .Field("m_Speed", &ParticleAttraction::m_Speed)
        .Field("m_Target", &ParticleAttraction::m_Target)
        .Field("m_PointTowardsTarget", &ParticleAttraction::m_PointTowardsTarget);
}

void ParticleAttraction::OnCreate() {
    m_System = &Part<ParticleSystem>();
}

void ParticleAttraction::OnFrame() {
    // Once is enough to hear of it: the pull stays off rather than logging every frame.
    if (!Found(m_Target, *this, "a target (m_Target)")) return SetEnabled(false);
    // Particle positions are relative to the system's origin, so the target is brought into the
    // same space.
    const Vec2 target = m_Target->Position() - m_System->Origin();
    for (Particle& particle : m_System->Particles()) {
        const Vec2 way = target - particle.position;
        // The limit is a squared distance, about 0.14 units. Closer particles keep their last
        // velocity.
        if (way.LengthSquared() <= ARRIVED_UNITS_SQUARED) continue;
        // Speed grows with distance: at m_Speed 2, a particle 4 units away moves at 8.
        particle.velocity = way * m_Speed;
        if (m_PointTowardsTarget) particle.rotation = Utils::AngleFromVector2(way);
    }
}

}  // namespace skarvel
