/*
 * Runs the mid-boss as a state machine. ChangeState records the state and at once runs what begins
 * it, while OnFrame and OnStep carry on the parts that need time, such as waking, charging and the
 * squash after a stomp. Delayed actions are sequences tied to the owner, so that Reset can cancel
 * them all in one call. Reset serves both for the first setup and for a new try.
 */
#include "bosses/mid/midboss.h"

#include "bosses/staging.h"
#include "core/achievements/achievements.h"
#include "core/bus/messenger.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/debris_arc.h"
#include "core/spawning/spawn_once.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/level.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {
namespace {

const AnimatorState INTRO_SNORE_ANIM{"Base Layer.introSnore"};
const AnimatorState INTRO_WAKE_UP_ANIM{"Base Layer.introWakeUp"};
const AnimatorState DIZZY_ANIM{"dizzy"};
const AnimatorState SPIN_ANIM{"spin"};

constexpr float WAKE_DISTANCE = 180;
constexpr float CAGE_ENTERED_X = 65;  // From the room's left edge.
constexpr float SHUT_SHELL_DROP = 28;
constexpr float RIGHTING_SECONDS = 0.6f;
// Counted in calls of OnStep, not in seconds.
constexpr int STOMP_STREAK_GAP_STEPS = 90;
constexpr int REPEATED_STOMPS_FOR_ACHIEVEMENT = 4;
constexpr staging::Quake WAKING_ROAR{1.8f, 2, 20};
constexpr float MUSIC_VOLUME = 0.55f;
constexpr float ROAR_AT_SECONDS = 2;
constexpr float FIRST_CHARGE_AT_SECONDS = 3.5f;

// Gives null for a missing hero and for an inactive one alike, so callers need a single test.
Object* LivePlayer() {
    Object* player = LevelStart::Instance()->m_Player;
    return player && player->IsActive() ? player : nullptr;
}

void SilenceFight() {
    SoundManager::Instance()->StopSound(clips::SHELLSPIN, false);
    staging::EndBossMusic();
}

}  // namespace

void Midboss::Describe(Schema<Midboss>& schema) {
    schema.Needs<TileData>()
        .Needs<Body>()
        .NeedsChild<SpriteRenderer>("sprite")
        .Field("m_SpriteObject", &Midboss::m_SpriteObject)
        .Field("m_Anim", &Midboss::m_Anim)
        .Field("m_puffParticles", &Midboss::m_puffParticles)
        .Field("m_GroundDetect", &Midboss::m_GroundDetect)
        .Field("m_WallDetect", &Midboss::m_WallDetect)
        .Field("m_topColliders", &Midboss::m_topColliders)
        .Field("m_SpawnPoint", &Midboss::m_SpawnPoint)
        .Field("m_ProjectilePrefab", &Midboss::m_ProjectilePrefab)
        .Field("m_ProjectileSpeed", &Midboss::m_ProjectileSpeed)
        .Field("m_SpikeBallSpawnPoint", &Midboss::m_SpikeBallSpawnPoint)
        .Field("m_SpikeBallPrefab", &Midboss::m_SpikeBallPrefab)
        .Field("m_DeadEyePrefab", &Midboss::m_DeadEyePrefab)
        .Field("m_ExplodeEffect", &Midboss::m_ExplodeEffect)
        .Field("m_LandPuff", &Midboss::m_LandPuff)
        .Field("m_ShellSlide", &Midboss::m_ShellSlide)
        .Field("m_DebrisArc", &Midboss::m_DebrisArc)
        .Field("m_JumpForce", &Midboss::m_JumpForce)
        .Field("m_ChargeSpeed", &Midboss::m_ChargeSpeed)
        .Field("m_DeadCarapaceTop", &Midboss::m_DeadCarapaceTop)
        .Field("m_DeadCarapaceBottom", &Midboss::m_DeadCarapaceBottom)
        .Method("Reset", &Midboss::Reset)
        .Method("PlayerDied", &Midboss::PlayerDied);
}

void Midboss::OnCreate() {
    // Reset already uses m_Body, so it has to be set first.
    m_Body = &Part<Body>();
    Reset();
}

void Midboss::OnEnable() {
    Listen<"GetStomped">(this, &Midboss::GetStomped);
}

void Midboss::Reset() {
    // Comes first, so that a roar or a change of state still pending from the last try cannot
    // break into the new intro.
    Tweens::Kill(Owner());
    // The music and the spin sound are stopped only if the boss had woken; the Reset made on
    // creation leaves whatever is playing alone.
    if (std::exchange(m_IsAwake, false)) SilenceFight();
    Owner().SetActive(true);
    m_Phase = 1;
    m_ChargeTimer = m_BounceTimer = m_JumpTimer = 0;
    m_TimeSinceLastStomp = m_StompedScalingEffectTimer = m_NumStompsInARow = 0;
    m_BossCageEntered = false;
    m_SpikeBalls.clear();
    Part<SpriteRenderer>("sprite").SetEnabled(true);
    m_Body->SetVelocity(Vec2::ZERO);
    StandUpright();
    SetShellOpen(false);
    // The direction is set before the sprites are flipped to match it.
    m_GoingRight = false;
    FlipAllSprites();
    RestoreCarapace();
    ChangeState(STATE::INTRO);
}

void Midboss::ChangeState(STATE state) {
    // Stored before the opening action runs, so if that action changes state itself, the later
    // state stands. Entering the current state again runs its opening action again.
    m_CurrentState = state;
    switch (state) {
        case STATE::OFF:
            return;
        case STATE::INTRO:
            return PlayIntro();
        case STATE::JUMPING:
            return AttackPattern1();
        case STATE::CHARGING:
            return AttackPattern2();
        case STATE::VULNERABLE:
            return AttackPattern3();
        case STATE::SHOOTING:
            return AttackPattern4();
        case STATE::HIT:
            return HitSequence();
        case STATE::DYING:
            return DeathSequence();
    }
}

void Midboss::OnFrame() {
    if (m_CurrentState == STATE::INTRO) WakeWhenApproached();
    // The state alone is not enough: the boss does not move off until the animator has reached the
    // spin.
    if (m_CurrentState != STATE::CHARGING || !IsSpinning()) return;
    if (m_BounceTimer > 0)
        RecoverFromBounce();
    else
        Charge();
}

void Midboss::OnStep() {
    StepSquash();
    ShutCageBehindPlayer();
    StepLandingPuff();
    StepJump();
    if (m_CurrentState == STATE::DYING) KeepCarapaceInPlace();
}

Tween Midboss::CreateTween() const {
    // The target is what lets Tweens::Kill on the owner find the sequence.
    return NewSequence().Target(Owner());
}

void Midboss::Later(float seconds, Tween::Action action) const {
    // Each call makes a sequence of its own, so the delay runs from the call and does not add to
    // others. On waking, the roar comes at 2 seconds and the charge at 3.5, not at 5.5.
    CreateTween().CallAt(seconds, std::move(action));
}

bool Midboss::IsSpinning() const {
    return m_Anim->IsIn(SPIN_ANIM);
}

bool Midboss::IsDazed() const {
    return m_Anim->IsIn(DIZZY_ANIM);
}

void Midboss::SetShellOpen(bool open) {
    // Shutting the shell lowers its top colliders by 28 units; opening puts them back at the
    // parent's origin.
    m_topColliders->SetLocalPosition({0, open ? 0 : -SHUT_SHELL_DROP});
}

// A hit tips it over. Frozen at a slant, its ground probe would never find the floor again.
void Midboss::StandUpright() {
    m_Body->SetAngularVelocity(0);
    m_Body->SetFixedRotation(true);
    Owner().SetLocalRotation(0);
}

// Does the same as StandUpright, but eases the angle back over 0.6 seconds, for when the boss is
// in view. Rotation is locked first, so that physics does not turn the body against the tween.
void Midboss::RightItself() {
    m_Body->SetAngularVelocity(0);
    m_Body->SetFixedRotation(true);
    CreateTween().Append(Animate(Owner()).RotateLocal(0, RIGHTING_SECONDS).Easing(Ease::IN_OUT_SINE));
}

void Midboss::PlayIntro() {
    m_Anim->Play(INTRO_SNORE_ANIM);
}

void Midboss::WakeWhenApproached() {
    const Object* player = LivePlayer();
    // The state stays INTRO until the first charge, so the snore is what marks a boss still
    // asleep; once the waking animation plays, this does not run again.
    if (!player || !m_Anim->IsIn(INTRO_SNORE_ANIM)) return;
    // Only the horizontal distance counts, and at exactly 180 the boss sleeps on.
    if (std::abs(player->Position().x - Position().x) >= WAKE_DISTANCE) return;

    m_IsAwake = true;
    m_Anim->Play(INTRO_WAKE_UP_ANIM);
    SoundManager& sounds = *SoundManager::Instance();
    sounds.WipeChannels();
    sounds.PlayMusic(staging::BOSS_MUSIC, SoundManager::THEME_CHANNEL, MUSIC_VOLUME);
    RequestSound(sounds::TURNIP_SPAWN);
    sounds.StopSound(clips::MIDBOSS_SNORE, false);
    if (LevelStart::Instance()->IsDemo()) Messenger<>::Broadcast("DisableInput");
    Later(ROAR_AT_SECONDS, [this] { staging::ShakeCamera(*this, WAKING_ROAR); });
    Later(FIRST_CHARGE_AT_SECONDS, [this] { ChangeState(STATE::CHARGING); });
}

void Midboss::ShutCageBehindPlayer() {
    const Object* player = LivePlayer();
    if (m_BossCageEntered || !player) return;
    // Measured from the room's position, so it holds wherever the room lies: with the room at 320,
    // the cage shuts once the hero is past 385.
    if (player->Position().x - Part<TileData>().m_LevelRef->Position().x <= CAGE_ENTERED_X) return;
    // Makes the message go out once per try; Reset clears it.
    m_BossCageEntered = true;
    Messenger<Midboss*>::Broadcast("BossCageEntered", this);
}

void Midboss::GetStomped() {
    // While the squash from the last stomp still plays, another one is ignored and does not count
    // towards the streak.
    if (m_StompedScalingEffectTimer != 0) return;
    m_StompedScalingEffectTimer = 1;
    // The stomp that starts a streak counts as 0, so reaching 4 takes five stomps, each less than
    // 90 steps after the one before.
    m_NumStompsInARow = m_TimeSinceLastStomp >= STOMP_STREAK_GAP_STEPS ? 0 : m_NumStompsInARow + 1;
    m_TimeSinceLastStomp = 0;
    if (m_NumStompsInARow >= REPEATED_STOMPS_FOR_ACHIEVEMENT) Achievements::Unlock("BOUNCE_BOSS");
}

void Midboss::StepSquash() {
    ++m_TimeSinceLastStomp;
    if (m_StompedScalingEffectTimer == 0) return;
    const SquashTable& heights = IsSpinning() ? stompScalesSpin : stompScalesOthers;
    // The timer is the table position plus one, since 0 means no squash. The first step after a
    // stomp uses entry 0, and the timer returns to 0 after the last entry. The table is chosen
    // anew each step, so a spin that starts midway switches it.
    m_SpriteObject->SetLocalScale({m_SpriteObject->LocalScale().x, heights[m_StompedScalingEffectTimer - 1]});
    if (++m_StompedScalingEffectTimer > std::ssize(heights)) m_StompedScalingEffectTimer = 0;
}

}  // namespace skarvel
