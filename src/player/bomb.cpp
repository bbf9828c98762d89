/*
 * Takes a bomb from spawn to despawn: its data description, its fuse and the animations that show
 * how much of it is left. OnEnable and OnDisable ready it for reuse, StartBombTimer lights it and
 * links it into a stack, and OnFrame burns the fuse until it calls Explode. The flags m_Kicked,
 * m_Triggered and m_TickingDown are shared with the stacking, rolling and exploding methods and
 * decide which steps a frame takes.
 */
#include "player/bomb.h"

#include "core/assets/misc_assets.h"
#include "core/bus/messenger.h"
#include "core/pool/simple_pool.h"
#include "core/sound/local_sound.h"
#include "engine/base/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "objects/animation/anim_updater.h"
#include "objects/looks/face_in_direction.h"

namespace skarvel {
namespace {

const AnimName BOMB_APPEAR_ANIM{"BombAppear"};
const AnimName BOMB_BLINK_ANIM{"BombBlink"};
const AnimName BOMB_DEATH_ANIM{"BombDeath"};

constexpr float FAST_BLINK_SPEED = 4;

}  // namespace

void Bomb::Describe(Schema<Bomb>& schema) {
    // The names given to the methods are what messages look for: Explode sends "ExplodeResponse"
    // up from what its blast hits, and "DeflectResponse" ends in Kick. Renaming one here cuts off
    // its senders.
    schema.Needs<Body>()
        .Field("m_KickVelocity", &Bomb::m_KickVelocity)
        .Field("m_FallSpeed", &Bomb::m_FallSpeed)
        .Field("m_BombTime", &Bomb::m_BombTime)
        .Field("m_ExplodeRadius", &Bomb::m_ExplodeRadius)
        .Field("m_ExplosionOffset", &Bomb::m_ExplosionOffset)
        .Field("m_ExplodeEffect", &Bomb::m_ExplodeEffect)
        .Field("m_BombReactionDelay", &Bomb::m_BombReactionDelay)
        .Field("m_BombShake", &Bomb::m_BombShake)
        .Field("m_SlowBlink", &Bomb::m_SlowBlink)
        .Field("m_FastBlink", &Bomb::m_FastBlink)
        .Field("m_StartExplode", &Bomb::m_StartExplode)
        .Field("m_SmokeParticles", &Bomb::m_SmokeParticles)
        .Field("m_MainAnim", &Bomb::m_MainAnim)
        .Field("m_FuseAnim", &Bomb::m_FuseAnim)
        .Field("m_LocalSound", &Bomb::m_LocalSound)
        .Field("m_body", &Bomb::m_body)
        .Field("m_TopSensor", &Bomb::m_TopSensor)
        .Field("m_CanExplode", &Bomb::m_CanExplode)
        .Field("m_ActiveTimer", &Bomb::m_ActiveTimer)
        .Method("ExplodeResponse", &Bomb::ExplodeResponse)
        .MethodWith("DeflectResponse", &Bomb::Kick)
        .MethodWith("AdjustVelocity", &Bomb::AdjustVelocity)
        .Checked(&Bomb::CheckExplosion);
}

void Bomb::CheckExplosion(const DataNode& map) const {
    m_ExplodeEffect.CheckHolds(map.PlaceOf("m_ExplodeEffect"), EXPLOSION_WARNING);
}

void Bomb::StartBombTimer() {
    ResetBombTimer();
    SetupBomb();
}

void Bomb::ResetBombTimer() {
    m_TimeLeft = m_BombTime;
    m_RigidBody->SetKinematic(true);
    m_TickingDown = true;
}

void Bomb::StopBombTimer() {
    m_TickingDown = false;
    m_RigidBody->SetVelocity({});
}

void Bomb::ActivateAllColliders(bool active) {
    for (Collider* collider : Owner().GetAllAtOrBelow<Collider>()) collider->SetEnabled(active);
}

void Bomb::OnCreate() {
    m_RigidBody = &Part<Body>();
    m_ReactionTime = m_BombReactionDelay;
}

void Bomb::OnEnable() {
    Listen<"PanPause">(this, &Bomb::PauseBombTimer);
    Listen<"PanResume">(this, &Bomb::ResumeBombTimer);
    m_Kicked = m_Exploded = m_TriggeredByEnemy = false;
}

void Bomb::OnDisable() {
    // A wait left running could set the bomb off after its next spawn.
    StopRoutine(m_ChainWait);
    UnlinkAbove();
    UnlinkBelow();
    m_MainAnim->speed = 1;
    // Makes Explode and ExplodeResponse return at once until OnEnable clears it.
    m_Exploded = true;
    m_AnimReset = m_Kicked = m_Triggered = m_TriggeredByEnemy = false;
    m_TimeLeft = 1;
    m_ReactionTime = m_BombReactionDelay;
    m_BeltPush = m_StackVelocity = {};
    SizeDefault();
    ActivateAllColliders(true);
}

void Bomb::OnFrame() {
    if (m_Kicked && HasRolledAway()) return SimplePool::Despawn(Owner());
    Appear();
    // Stands before the return below because ExplodeResponse stops the fuse, and a triggered bomb
    // must still blink.
    if (m_Triggered) {
        m_MainAnim->speed = FAST_BLINK_SPEED;
        m_MainAnim->PlayNoReset(BOMB_BLINK_ANIM);
    }
    if (!m_TickingDown || !m_ActiveTimer) return;
    BurnFuse();
    if (m_Kicked) TickRollSound();
}

// Takes effect once per spawn, from the first frame or from StartRoll, whichever comes first;
// OnDisable clears the flag again.
void Bomb::Appear() {
    if (std::exchange(m_AnimReset, true)) return;
    m_MainAnim->Play(BOMB_APPEAR_ANIM);
    m_MainAnim->spriteRenderer->flipX = false;
    ShowFuseSparks(false);
}

// Tests the smallest limit first, since a fuse below it is below the larger ones too. With limits
// of 0.2, 1 and 2 seconds, 1.5 left blinks, 0.8 blinks at four times the speed and 0.1 plays the
// death animation at normal speed. A kicked bomb keeps its roll animation and only changes speed.
void Bomb::BurnFuse() {
    m_TimeLeft -= Clock::Delta();
    if (m_TimeLeft <= 0) {
        Explode(false);
    } else if (m_TimeLeft <= m_StartExplode) {
        m_MainAnim->speed = 1;
        if (!m_Kicked) m_MainAnim->PlayNoReset(BOMB_DEATH_ANIM);
    } else if (m_TimeLeft <= m_FastBlink) {
        m_MainAnim->speed = FAST_BLINK_SPEED;
    } else if (m_TimeLeft <= m_SlowBlink && !m_Kicked) {
        m_MainAnim->PlayNoReset(BOMB_BLINK_ANIM);
    }
}

void Bomb::ShowFuseSparks(bool shown) {
    m_FuseAnim->spriteRenderer->SetEnabled(shown);
    if (FaceInDirection* facing = Found(m_FuseAnim->Get<FaceInDirection>(), *this, "a fuse that faces its way"))
        facing->SetEnabled(shown);
    if (shown)
        m_FuseAnim->Play();
    else
        m_FuseAnim->Stop();
}

}  // namespace skarvel
