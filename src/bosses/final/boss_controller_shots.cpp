/*
 * Fires the boss's two kinds of bombs: a fan that swings from one side to the other, and shots
 * aimed at the player. Each attack calls AttackReset first and then runs sequences whose OnKill
 * steps put the eyes and the emitter back to rest. Both end in LaunchBomb, which hangs each shot
 * under m_Pool so that ClearBombs can find it. The laser moves the same emitter, so RestEmitter
 * must return it to its starting place.
 */
#include "bosses/final/boss_controller.h"
#include "bosses/final/boss_head.h"
#include "core/pool/simple_pool.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/utils/utils.h"
#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "engine/tween/tweens.h"
#include "levels/flow/level_start.h"

namespace skarvel {
namespace {

constexpr Vec2 ARC_LAUNCH_OFFSET{0, 24};
constexpr float ARC_WIND_UP_AT_SECONDS = 0.55f;
constexpr float ARC_VOLLEY_AT_SECONDS = 1.5f;
constexpr int EYE_FLICKERS = 14;
constexpr float EYE_FADE_SECONDS = 0.5f;
constexpr float VOLLEY_SLACK_SECONDS = 1;  // The part of an attack's time that its shots are not spread over.
constexpr float TRACKING_SHARE_OF_FORCE = 0.5f;
constexpr float EYE_FLICKER_SECONDS = 0.3f;
constexpr float ARC_RECOIL_SECONDS = 0.1f;
constexpr float TRACKING_RECOIL_SECONDS = 0.2f;

}  // namespace

void BossController::AttackReset() {
    // FireArcShot adds to these from shot to shot, so a fan that began with old values would point
    // elsewhere.
    m_LaunchAngle = m_DeltaTheta = 0;
    m_LaunchIndex = 0;
    m_PhaseClock = m_AttackTime;
}

void BossController::AttackPattern1() {
    AttackReset();
    const int flip = Utils::CoinFlip();
    PlayWingsAnim(WING_FLAP_ANIM);
    m_LaserWindup->Owner().SetLocalPosition(m_LaserWindupInitial + ARC_LAUNCH_OFFSET);
    m_Head->PlayAnimation(BossHead::ARC_SHOT_ANIM);
    // The flicker runs 14 times 0.3 seconds, from 0.55 to 4.75, so it goes on while the volley
    // fires from 1.5 in a sequence of its own. An even number of swings brings the eyes back to
    // their starting alpha.
    NewSequence()
        .Id(WIND_UP_TWEENS)
        .Wait(ARC_WIND_UP_AT_SECONDS)
        .Call([this] {
            ChargeEmitter();
            m_ArcWindup->SetEmission(true);
        })
        .Append(Animate(*m_Eyes).Fade(1, EYE_FLICKER_SECONDS).Loops(EYE_FLICKERS, LoopType::YOYO))
        .CallAt(ARC_VOLLEY_AT_SECONDS, [this, flip] { StartArcVolley(flip); })
        .OnKill([this] {
            Animate(*m_Eyes).Fade(0, EYE_FADE_SECONDS);
            m_ArcWindup->SetEmission(false);
            RestEmitter();
        });
}

// Hits make the volley faster, not larger.
void BossController::StartArcVolley(int flip) {
    m_ArcWindup->SetEmission(false);
    // With m_AttackTime at 5, a current count of 8 puts the shots 0.5 seconds apart, and 10 puts
    // them 0.4 apart.
    NewSequence()
        .Id(ATTACK_TWEENS)
        .Call([this, flip] { FireArcShot(flip); })
        .Wait((m_AttackTime - VOLLEY_SLACK_SECONDS) / m_CurrentLaunchCount)
        .Loops(m_LaunchCount)
        .OnKill([this] {
            m_Head->PlayAnimation(BossHead::ARC_SHOT_REVERSE_ANIM);
            RestEmitter();
        });
}

// The fan's middle lies `m_LaunchArc` from the right, so only an arc of 90 degrees is even about straight up.
void BossController::FireArcShot(int flip) {
    const float progress = static_cast<float>(m_LaunchIndex) / (m_LaunchCount - 1);
    // With an arc of 90 degrees and five shots, flip 1 gives 45, 67.5, 90, 112.5 and 135. Flip 0
    // starts at -225, the same direction as 135, and steps down to -315, which is 45.
    const float theta = Radians(m_LaunchArc) * (2 * (1 - flip) + 0.5f - progress);
    m_LaunchAngle += std::abs(theta - m_DeltaTheta) * (2 * flip - 1);
    m_DeltaTheta = theta;
    ++m_LaunchIndex;

    const Vec2 direction = Utils::VectorFromAngle(m_LaunchAngle);
    RequestSound(sounds::BOSS_FIRE_ARC);
    LaunchBomb(direction, m_SpawnPos + ARC_LAUNCH_OFFSET, m_LaunchForce, m_BombPrefab, true);
    m_Head->Recoil(direction, ARC_RECOIL_SECONDS);
}

void BossController::AttackPattern2() {
    AttackReset();
    PlayWingsAnim(WING_RAISE_ANIM);
    ActivateTrackingEyes(true);
    m_Head->PlayAnimation(BossHead::STRAIGHT_ANIM);
    // Here the current count sets both the gap and the number of shots, so hits add shots within
    // the same total time. The player is looked up once, but the position is read at each shot.
    NewSequence()
        .Id(ATTACK_TWEENS)
        .Wait((m_AttackTime - VOLLEY_SLACK_SECONDS) / m_CurrentTrackingLaunchCount)
        .Call([this, player = LevelStart::Instance()->m_Player] { FireTrackingShot(*player); })
        .Loops(m_CurrentTrackingLaunchCount)
        .OnKill([this] { ActivateTrackingEyes(false); });
}

void BossController::FireTrackingShot(const Object& target) {
    // Measured from the point where LaunchBomb puts the shot, so the line runs straight to the
    // target.
    const Vec2 direction = target.Position() - (m_SpawnParent->Position() + m_SpawnPos);
    LaunchBomb(direction, m_SpawnPos, m_LaunchForce * TRACKING_SHARE_OF_FORCE, m_EnergyBombPrefab, false);
    RequestSound(sounds::BOSS_FIRE_TRACKED);
    m_Head->Recoil(direction, TRACKING_RECOIL_SECONDS);
    ++m_LaunchIndex;
}

void BossController::ActivateTrackingEyes(bool active) {
    ActivateTrackingEye(*m_LeftEye, active);
    ActivateTrackingEye(*m_RightEye, active);
}

void BossController::ActivateTrackingEye(SpriteRenderer& eye, bool active) {
    Animate(eye).Fade(active ? 1 : 0, EYE_FADE_SECONDS);
    if (ParticleSystem* sparks = Found(eye.Get<ParticleSystem>(), *this, "particles on a tracking eye"))
        sparks->SetEmission(active);
}

void BossController::LaunchBomb(Vec2 direction, Vec2 spawnPosition, float force, Template shot, bool useGravity) {
    Object& launched = SimplePool::Spawn(shot, m_SpawnParent->Position() + spawnPosition);
    launched.SetParent(m_Pool);
    Body* body = Found(launched.Get<Body>(), *this, "a body on what it launches");
    if (!body) return;
    // Normalising makes the speed depend on force alone, not on how far away the target is.
    // Gravity is written on every launch, even when it is 0, so the body's earlier value doesn't
    // matter.
    body->SetVelocity(direction.Normalized() * force);
    body->SetGravityScale(useGravity ? m_BombGravityScale : 0);
}

void BossController::ClearBombs() {
    for (Object* shot : m_Pool->Children()) SimplePool::Despawn(shot);
}

void BossController::ChargeEmitter() {
    m_LaserWindup->Play(LASER_WINDUP_ANIM);
    RequestSound(sounds::BOSS_WINDUP);
}

void BossController::RestEmitter() {
    m_LaserWindup->Play(IDLE_ANIM);
    m_LaserWindup->Owner().SetLocalPosition(m_LaserWindupInitial);
}

}  // namespace skarvel
