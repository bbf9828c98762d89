/*
 * Registers the controller's members and two of its methods with a schema, each under the name it
 * has in the code. A body segment has a description of its own, and the controller's list takes in
 * m_Segments, whose elements are of that type. State that the fight itself builds up, such as
 * m_HitsTaken, m_PhaseClock and m_LavaBalls, has no entry here.
 */
#include "bosses/final/boss_controller.h"
#include "bosses/final/boss_fountain.h"
#include "bosses/final/boss_head.h"
#include "core/spawning/debris_arc.h"
#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace skarvel {

// m_Busy is left out: it is run-time state that GetFreeSegment sets and that FreeSegment and
// ResetWeakPoints clear.
void BossController::BodySegment::Describe(Schema<BodySegment>& schema) {
    // The zone's size and offset are in the segment's own space, since points picked from them are
    // used as local positions under m_Segment.
    schema.Field("m_Segment", &BodySegment::m_Segment)
        .Field("m_WeakZoneSize", &BodySegment::m_WeakZoneSize)
        .Field("m_WeakZoneOffset", &BodySegment::m_WeakZoneOffset);
}

// Other methods rely on limits that are not checked here. m_Segments needs at least four entries,
// m_LaunchCount must be above 1 because the arc divides by one less, m_AttackTime must exceed the
// one second of slack taken from it, and m_StunnedTime must be over 3.3 seconds for the head to
// land before it rises.
void BossController::Describe(Schema<BossController>& schema) {
    // Hits on the boss leave m_LaunchCount and m_TrackingLaunchCount as they are. The growth by
    // m_LaunchIncrease goes into m_CurrentLaunchCount and m_CurrentTrackingLaunchCount, which are
    // separate members without an entry.
    schema.NeedsChild<BossHead>(HEAD)
        .NeedsChild<Animator>(VENTS)
        .Field("m_Lives", &BossController::m_Lives)
        .Field("m_Head", &BossController::m_Head)
        .Field("m_Segments", &BossController::m_Segments)
        .Field("m_Wings", &BossController::m_Wings)
        .Field("m_Fountains", &BossController::m_Fountains)
        .Field("m_VeinPrefab", &BossController::m_VeinPrefab)
        .Field("m_VeinPositions", &BossController::m_VeinPositions)
        .Field("m_VeinTime", &BossController::m_VeinTime)
        .Field("m_IntroTime", &BossController::m_IntroTime)
        .Field("m_IdleTime", &BossController::m_IdleTime)
        .Field("m_AttackTime", &BossController::m_AttackTime)
        .Field("m_StunnedTime", &BossController::m_StunnedTime)
        .Field("m_WeakPointPrefab", &BossController::m_WeakPointPrefab)
        .Field("m_WeakPointCount", &BossController::m_WeakPointCount)
        .Field("m_WeakPointInterval", &BossController::m_WeakPointInterval)
        .Field("m_VulnerableTime", &BossController::m_VulnerableTime)
        .Field("m_HitParticles", &BossController::m_HitParticles)
        .Field("m_Fragments", &BossController::m_Fragments)
        .Field("m_SpawnParent", &BossController::m_SpawnParent)
        .Field("m_SpawnPos", &BossController::m_SpawnPos)
        .Field("m_Pool", &BossController::m_Pool)
        .Field("m_LaunchIncrease", &BossController::m_LaunchIncrease)
        .Field("m_BombPrefab", &BossController::m_BombPrefab)
        .Field("m_LaunchCount", &BossController::m_LaunchCount)
        .Field("m_LaunchForce", &BossController::m_LaunchForce)
        .Field("m_LaunchArc", &BossController::m_LaunchArc)
        .Field("m_BombGravityScale", &BossController::m_BombGravityScale)
        .Field("m_ArcWindup", &BossController::m_ArcWindup)
        .Field("m_Eyes", &BossController::m_Eyes)
        .Field("m_EnergyBombPrefab", &BossController::m_EnergyBombPrefab)
        .Field("m_LeftEye", &BossController::m_LeftEye)
        .Field("m_RightEye", &BossController::m_RightEye)
        .Field("m_TrackingLaunchCount", &BossController::m_TrackingLaunchCount)
        .Field("m_LaserWindup", &BossController::m_LaserWindup)
        .Field("m_Laser", &BossController::m_Laser)
        .Field("m_LaserBurn", &BossController::m_LaserBurn)
        .Field("m_LavaBallPrefab", &BossController::m_LavaBallPrefab)
        .Field("m_LavaBallSpacing", &BossController::m_LavaBallSpacing)
        .Field("m_LavaBallHeight", &BossController::m_LavaBallHeight)
        .Field("m_LavaBallCount", &BossController::m_LavaBallCount)
        .Field("m_SpawnPoint", &BossController::m_SpawnPoint)
        .Field("m_SpawnCount", &BossController::m_SpawnCount)
        .Field("m_FadeableRegions", &BossController::m_FadeableRegions)
        .Field("m_IntroEyes", &BossController::m_IntroEyes)
        .Field("m_SilentExplodeEffect", &BossController::m_SilentExplodeEffect)
        .Field("m_ExplodePos", &BossController::m_ExplodePos)
        .Field("m_ExplodeSize", &BossController::m_ExplodeSize)
        .Field("m_DeathHeadPosition", &BossController::m_DeathHeadPosition)
        .Field("m_WhiteOutMat", &BossController::m_WhiteOutMat)
        .Method("HitStartBox", &BossController::HitStartBox)
        .Method("Reset", &BossController::Reset);
}

}  // namespace skarvel
