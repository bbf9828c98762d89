/*
 * Shuts a visible gate and an unseen wall when the boss's cage is entered, and opens them when the
 * boss is defeated. Both components listen for the same two messages and do not know of each
 * other. The gate only records a direction when told to move; OnStep then carries it there a step
 * at a time.
 */
#include "bosses/mid/mid_boss_cage.h"

#include "bosses/mid/midboss.h"
#include "bosses/staging.h"
#include "core/bus/messenger.h"
#include "core/sound/sounds.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

constexpr float CLOSING_UNITS_PER_STEP = -2.2f;
constexpr float OPENING_UNITS_PER_STEP = 1.5f;
constexpr staging::Quake SLAM{0.3f, 18, 200};
constexpr float CLOSED_VOLUME = 0.6f;
constexpr float OPENED_VOLUME = 0.4f;

}  // namespace

void MidBossDoor::Describe(Schema<MidBossDoor>& schema) {
    schema.Field("m_WillUnlock", &MidBossDoor::m_WillUnlock)
        .Field("m_IsOpen", &MidBossDoor::m_IsOpen)
        .Field("m_Cage", &MidBossDoor::m_Cage)
        .Field("m_puffParticles", &MidBossDoor::m_puffParticles)
        .Method("OpenCageDoor", &MidBossDoor::OpenCageDoor)
        .Method("CloseCageDoor", &MidBossDoor::CloseCageDoor)
        .Method("Reset", &MidBossDoor::Reset);
}

void MidBossDoor::OnEnable() {
    Listen<"BossCageEntered">(this, &MidBossDoor::BossCageEntered);
    Listen<"BossDefeated">(this, &MidBossDoor::BossDefeated);
}

void MidBossDoor::BossDefeated(Midboss* boss) {
    m_MidBoss = boss;
    if (m_WillUnlock) OpenCageDoor();
}

void MidBossDoor::StartMoving(STATE state) {
    m_State = state;
    staging::SoundAtVolume(sounds::TRAP_DOOR, 1);
}

void MidBossDoor::OnStep() {
    if (m_State == STATE::CLOSING) MoveTowards(m_CageClosedPosition, CLOSING_UNITS_PER_STEP, CLOSED_VOLUME);
    if (m_State == STATE::OPENING) MoveTowards(m_CageOpenPosition, OPENING_UNITS_PER_STEP, OPENED_VOLUME);
}

void MidBossDoor::MoveTowards(float height, float unitsPerStep, float arrivalVolume) {
    const Vec2 place = m_Cage->LocalPosition();
    // Distance and speed have the same sign when the gate is on its way, so the quotient is the
    // steps left in either direction. Closing from 90 to 28 at -2.2 gives about 28.2: 28 full
    // steps, and a 29th that lands exactly on 28.
    const float stepsLeft = (height - place.y) / unitsPerStep;
    // A gate already at its goal, or past it, stays put and makes no slam.
    if (stepsLeft <= 0) return;
    m_Cage->SetLocalPosition({place.x, stepsLeft > 1 ? place.y + unitsPerStep : height});
    if (stepsLeft > 1) return;

    m_State = STATE::NONE;
    staging::PlayParticles(*m_puffParticles);
    staging::ShakeCamera(*this, SLAM);
    staging::SoundAtVolume(sounds::BARREL_BREAK, arrivalVolume);
}

void MidBossWall::Describe(Schema<MidBossWall>& schema) {
    schema.Needs<BoxCollider>().Method("Reset", &MidBossWall::Reset);
}

void MidBossWall::OnEnable() {
    Listen<"BossCageEntered">(this, &MidBossWall::BossCageEntered);
    Listen<"BossDefeated">(this, &MidBossWall::BossDefeated);
}

void MidBossWall::BossDefeated(Midboss*) {
    // Only the wall on the positive side of its parent lets the hero out; the other stays solid
    // until Reset.
    if (Owner().LocalPosition().x > 0) SetSolid(false);
}

void MidBossWall::SetSolid(bool solid) {
    Part<BoxCollider>().SetEnabled(solid);
}

}  // namespace skarvel
