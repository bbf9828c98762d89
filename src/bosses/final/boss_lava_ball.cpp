/*
 * Gives data two separate triggers, one for the leap and one for a delayed warning. Fire does not
 * wait for the warning, so whoever calls them must space them out. The warning particles may be
 * left unbound, but the curve may not.
 */
#include "bosses/final/boss_lava_ball.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "objects/motion/move_by_curve.h"

namespace skarvel {

void BossLavaBall::Describe(Schema<BossLavaBall>& schema) {
    schema.Field("m_CurveMovement", &BossLavaBall::m_CurveMovement)
        .Field("m_WarningParticles", &BossLavaBall::m_WarningParticles)
        .Field("m_WarningWait", &BossLavaBall::m_WarningWait)
        .Method("Fire", &BossLavaBall::Fire)
        .Method("Warning", &BossLavaBall::StartWarning);
}

void BossLavaBall::Fire() {
    m_CurveMovement->Play(1);
}

Routine BossLavaBall::Warning() {
    co_await Seconds(m_WarningWait);
    if (m_WarningParticles) m_WarningParticles->Play();
}

}  // namespace skarvel
