/*
 * Runs the spell in which the boss lies open and what a bomb does to it then. AttackPattern3 opens
 * the shell and sets two timers, one to close the eye and one to move the boss on. A bomb puts it
 * in the HIT state; HitSequence kills both timers, counts the hit, and leads either to the death
 * or through hurt and spitting to a jump. m_Phase decides whether spike balls come first, and
 * Throw launches both the balls and the spit.
 */
#include "bosses/mid/mid_boss_spike_ball.h"
#include "bosses/mid/midboss.h"
#include "bosses/staging.h"
#include "core/pool/simple_pool.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/debris_arc.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/missing.h"
#include "levels/flow/level_start.h"

namespace skarvel {
namespace {

const AnimatorState OPEN_EYE_ANIM{"Base Layer.openEye"};
const AnimatorState SPIKE_BALL_APPEAR_ANIM{"Base Layer.spikeBallAppear"};
const AnimatorState SPIKE_BALL_SHOT_ANIM{"Base Layer.spikeBallShot"};
const AnimatorState CLOSE_EYE_ANIM{"closeEye"};
const AnimatorState COUGH_ANIM{"cough"};
const AnimatorState HURT_ANIM{"hurt"};

constexpr float OPEN_SECONDS = 4.5f;
// The eye comes out at 8 seconds in the last phase, which leaves 14.5 - 8 = 6.5 seconds before it
// starts to close.
constexpr float LAST_PHASE_OPEN_SECONDS = 14.5f;
constexpr float SPIKE_BALL_SECONDS = 8;  // Of those, before the eye comes out.
constexpr float CLOSING_SECONDS = 0.2f;
constexpr float HURT_SECONDS = 1.5f;
constexpr float SPITTING_SECONDS = 4.5f;
constexpr float SPIT_HARMLESS_SECONDS = 0.15f;

struct SpikeBallThrow {
    float atSeconds;
    float bounce;
};
constexpr SpikeBallThrow SPIKE_BALL_THROWS[]{{1.5f, 250}, {3.5f, 300}, {5.5f, 320}, {6.5f, 280}};
constexpr Vec2 SPIKE_BALL_VELOCITY{110, 100};

constexpr float KNOCK_BACK_FORCE = 3800;
constexpr Vec2 KNOCK_BACK_POINT{0, 90};
constexpr float KNOCKED_GRAVITY = 10;
constexpr staging::Quake EYE_HIT{0.3f, 40, 40};
constexpr float EYE_CLOSING_VOLUME = 0.8f;
constexpr float SPIKE_BALL_VOLUME = 0.75f;
constexpr float RECOVERY_VOLUME = 0.6f;
constexpr float KNOCK_BACK_SECONDS = 0.5f;
constexpr float RIGHTED_AFTER_SECONDS = 2;
constexpr float COUGH_AT_SECONDS = 0.7f;
constexpr float UP_RIGHT_DEGREES = 45;
constexpr float UP_LEFT_DEGREES = 135;

}  // namespace

void Midboss::AttackPattern3() {
    Log::Info("AttackPattern3: vulnerable");
    const bool lastPhase = m_Phase >= LAST_PHASE;
    if (lastPhase)
        ThrowSpikeBalls();
    else
        m_Anim->Play(OPEN_EYE_ANIM);
    staging::SoundAtVolume(sounds::MID_BOSS_OPEN_EYE, 1);
    SetShellOpen(true);

    const float openSeconds = lastPhase ? LAST_PHASE_OPEN_SECONDS : OPEN_SECONDS;
    // Both tweens are kept in members so that HitSequence can stop them; left running, they would
    // close the eye and start the next move in the middle of the hurt sequence. The second fires
    // at 4.7 seconds, or 14.7 in the last phase.
    closeEye_seq = CreateTween().CallAt(openSeconds, [this] {
        m_Anim->Play(CLOSE_EYE_ANIM);
        staging::SoundAtVolume(sounds::BARREL_BREAK, EYE_CLOSING_VOLUME);
    });
    vulnerable_seq = CreateTween().CallAt(openSeconds + CLOSING_SECONDS, [this] { NextAfterJump(); });
}

void Midboss::ThrowSpikeBalls() {
    m_Anim->Play(SPIKE_BALL_APPEAR_ANIM);
    for (const SpikeBallThrow& shot : SPIKE_BALL_THROWS) {
        Later(shot.atSeconds, [this, bounce = shot.bounce] {
            m_Anim->Play(SPIKE_BALL_SHOT_ANIM, 0);
            SpawnSpikeBall(bounce);
        });
    }
    Later(SPIKE_BALL_SECONDS, [this] { m_Anim->Play(OPEN_EYE_ANIM); });
}

void Midboss::SpawnSpikeBall(float bounceValue) {
    Object& ball = Throw(m_SpikeBallPrefab, m_SpikeBallSpawnPoint->Position(), SPIKE_BALL_VELOCITY);
    if (MidBossSpikeBall* burr = Found(ball.Get<MidBossSpikeBall>(), *this, "a burr that bounces")) {
        burr->m_Bounce = bounceValue;
        burr->m_MidBoss = this;
    }
    // Remembered so that BurstEyeAndSpikeBalls can clear the balls away when the boss dies.
    m_SpikeBalls.push_back(&ball);
    staging::SoundAtVolume(sounds::MIDBOSS_SPIKEBALL_APPEAR, SPIKE_BALL_VOLUME);
}

void Midboss::HitByBomb() {
    // One daze can't yield two hits: further bombs are ignored while a hit is played out or the
    // boss is dying.
    if (m_CurrentState == STATE::HIT || m_CurrentState == STATE::DYING || !IsDazed()) return;
    ChangeState(STATE::HIT);
    KnockBack();
    staging::ShakeCamera(*this, EYE_HIT);
}

void Midboss::KnockBack() {
    // The push lands 90 above the boss's origin, so with rotation freed it can tip the body as
    // well as shove it, until RightItself is called 2 seconds later. It works against the facing:
    // -3800 along x for a boss facing right.
    m_Body->SetFixedRotation(false);
    m_Body->AddForceAt({KNOCK_BACK_FORCE * -Facing(), 0}, Position() + KNOCK_BACK_POINT);
    m_Body->SetGravityScale(KNOCKED_GRAVITY);
    Later(KNOCK_BACK_SECONDS, [this] {
        m_Body->SetVelocity(Vec2::ZERO);
        m_Body->SetGravityScale(STANDING_GRAVITY);
    });
    Later(RIGHTED_AFTER_SECONDS, [this] { RightItself(); });
}

void Midboss::HitSequence() {
    vulnerable_seq.Kill();
    closeEye_seq.Kill();
    // The first hit makes the phase 2 and the third makes it 4, past LAST_PHASE. Returning here
    // keeps the recovery timers below from being set on a dying boss.
    if (++m_Phase > LAST_PHASE) return ChangeState(STATE::DYING);

    m_Anim->Play(HURT_ANIM);
    m_Body->SetVelocity(Vec2::ZERO);
    staging::SoundAtVolume(sounds::BARREL_BREAK, 1);
    RequestSound(sounds::TURNIP_SPAWN);
    Later(HURT_SECONDS, [this] {
        ChangeState(STATE::SHOOTING);
        staging::SoundAtVolume(sounds::BARREL_BREAK, RECOVERY_VOLUME);
    });
    Later(HURT_SECONDS + SPITTING_SECONDS, [this] {
        // The flag is down just for this call, so the crouch is skipped only if AttackPattern1
        // runs inside ChangeState, not if it is put off until later.
        prepareJump = false;
        ChangeState(STATE::JUMPING);
        prepareJump = true;
    });
}

void Midboss::AttackPattern4() {
    m_Body->SetVelocity(Vec2::ZERO);
    SetShellOpen(false);
    m_Anim->Play(PREPARE_JUMP_ANIM);
    Later(COUGH_AT_SECONDS, [this] {
        m_Anim->Play(COUGH_ANIM);
        RequestSound(sounds::MIDBOSS_SPIT_WORKER_CHARGE);
    });
}

void Midboss::SpawnProjectile() {
    Object& shot = Throw(m_ProjectilePrefab, m_SpawnPoint->Position(), {m_ProjectileSpeed, 0});
    // The projectile's first child must carry the circle collider. It stays off for 0.15 seconds,
    // so the shot can't collide through it right at the spawn point.
    const Ref<CircleCollider> collider = shot.Child(0).Get<CircleCollider>();
    collider->SetEnabled(false);
    Later(SPIT_HARMLESS_SECONDS, [collider] { collider->SetEnabled(true); });
}

void Midboss::SpawnDebris() {
    m_DebrisArc->m_OffsetAngle = m_GoingRight ? UP_RIGHT_DEGREES : UP_LEFT_DEGREES;
    m_DebrisArc->Explode();
}

// The velocity is given as if the boss faced right, and only x is mirrored: {110, 100} becomes
// {-110, 100} when it faces left. The starting point is used as it is.
Object& Midboss::Throw(Template source, Vec2 from, Vec2 forwardVelocity) const {
    Object& thrown = SimplePool::Spawn(source, from);
    thrown.SetParent(LevelStart::Instance()->m_Pool);
    if (Body* body = Found(thrown.Get<Body>(), *this, "a body on what it throws"))
        body->SetVelocity(forwardVelocity * Vec2{Facing(), 1});
    return thrown;
}

}  // namespace skarvel
