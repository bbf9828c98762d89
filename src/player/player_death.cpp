/*
 * Kills the hero on a deadly touch or a near blast, bounces the hero off what can be stomped, and
 * hatches it again afterwards. Contacts, overlaps and explosions lead to Die, which decides for
 * itself whether death is allowed. Stomps go through LaunchInDir and so share velocity and gravity
 * state with the movement code. Respawn takes the body and the input away and runs a tween
 * sequence that ends in FinishRespawn, the step that gives them back.
 */
#include "core/achievements/achievements.h"
#include "core/bus/messenger.h"
#include "core/physics_layers.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/spawn_once.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/missing.h"
#include "engine/tween/tweens.h"
#include "levels/flow/level_start.h"
#include "objects/timelines/tween_sequence.h"
#include "player/camera/move_to_cam_pos.h"
#include "player/camera/punch_aberation.h"
#include "player/player.h"

namespace skarvel {
namespace {

const AnimatorState RESPAWN_READY_ANIM{"Base Layer.RespawnReady"};
const AnimatorState RESPAWN_ANIM{"Base Layer.Respawn"};
const AnimatorState SMALL_SMACK_CENTERED_ANIM{"Base Layer.SmallSmackCentered"};
const std::array DEADLY_LAYERS{layers::SPIKES, layers::HURT_ONLY_PLAYER, layers::ENEMY};

constexpr int STEPS_BETWEEN_STOMP_EFFECTS = 20;
constexpr float STOMP_RUMBLE_AMPLITUDE = 0.1f;
constexpr float STOMP_RUMBLE_SECONDS = 0.3f;
constexpr Vec2 PIPE_PROBE_OFFSET{0, 20};
constexpr float PIPE_PROBE_REACH = 5;
constexpr float DEATH_SQUAWK_VOLUME = 0.75f;
constexpr float DEATH_RUMBLE_AMPLITUDE = 0.8f;
constexpr float DEATH_RUMBLE_SECONDS = 0.1f;

constexpr float RESPAWN_READY_SECONDS = 0.4f;
constexpr float TRAIL_FLIGHT_SECONDS = 0.4f;
constexpr float HATCH_SECONDS = 1.75f;
constexpr Vec2 TRAIL_TARGET_OFFSET{0, 8};
constexpr float RESPAWN_FRINGE = 10;
constexpr float FRINGE_SWELL_SECONDS = 1;
constexpr float FRINGE_HOLD_SECONDS = 0.5f;

bool IsDeadly(const Collider& collider) {
    return LayerMask(DEADLY_LAYERS).Has(collider.GetLayer());
}

}  // namespace

// Something solid to stomp on is the mid-boss's shell.
void Player::OnContactBegin(const Contact& contact) {
    // No side is checked here: touching a solid on the STOMP layer bounces the hero from any
    // direction, unlike the overlap below.
    if (IsDeadly(contact.other)) return Die();
    if (contact.other.GetLayer() != layers::STOMP) return;
    StompBossEffect();
    Stomp();
    Messenger<>::Broadcast("GetStomped");
}

void Player::OnOverlapBegin(Collider& other) {
    if (IsDeadly(other)) return Die();
    if (other.GetLayer() != layers::STOMP) return;
    // The feet need only be above the collider's bottom edge, but the hero must be moving. With
    // the bottom at y 10, a moving hero at 11 stomps; one at 10, or one at rest, dies.
    const bool fromAbove = Position().y > other.Bounds().min.y && m_RigidBody->Velocity() != Vec2::ZERO;
    if (!fromAbove) return Die();
    other.Owner().SendUp("Die");
    Stomp();
}

void Player::Stomp() {
    // Air control leaves m_IsLaunched untouched, so Walk can steer the bounce. The spike sets
    // m_StompGravitySpike, which EaseGravity then eases off step by step.
    LaunchInDir(Vec2::UP, m_StompBounceHeight, /*airControl=*/true, /*spikeVelocity=*/true);
    RequestSound(sounds::STOMP);
    Vibrate(STOMP_RUMBLE_AMPLITUDE, STOMP_RUMBLE_SECONDS);
}

void Player::StompBossEffect() {
    // Only the picture is held back by the timer; the bounce and its sound come from Stomp
    // regardless.
    if (m_stompMidBossTimer < STEPS_BETWEEN_STOMP_EFFECTS) return;
    m_stompMidBossTimer = 0;
    const Ref<Object> smack = m_StompMidBossEffect->BasicSpawnWithReturn();
    Animator* play = smack ? Found(smack->GetAtOrBelow<Animator>(), *this, "an animator in its stomp smack") : nullptr;
    if (play) play->Play(SMALL_SMACK_CENTERED_ANIM, 0);
}

void Player::ExplodeResponse(Vec2 origin) {
    // The range is exclusive, so a blast at exactly m_DieRange spares the hero.
    if (m_Responded || m_IsTeleporting || Distance(Position() + m_DieOffset, origin) >= m_DieRange) return;
    m_Responded = true;
    Die();
}

// A pipe shelters its rider unless an enemy is met between 20 and 25 above Position.
bool Player::IsShelteredByPipe() const {
    return IsRidingPipe() &&
           !Physics::CastRay(Position() + PIPE_PROBE_OFFSET, Vec2::UP, PIPE_PROBE_REACH, {layers::ENEMY});
}

void Player::Die() {
    const LevelStart& game = *LevelStart::Instance();
    if (game.m_IsPlayerDead || game.m_BoundForEnding || m_IsTeleporting || IsShelteredByPipe()) return;
    Log::Info("PLAYER DIED");
    Achievements::SetFlag("died", true);
    m_IsDead = true;
    if (TweenSequence* glow = Found(m_Light->Get<TweenSequence>(), *this, "a light that fades")) glow->Stop();
    m_DeathEffect->BasicSpawn();

    Messenger<>::Broadcast("PlayerDied");
    RequestSound(sounds::DEATH);
    SoundManager::Instance()->PlaySound(sounds::PLUMKIN_DEATH_SQUAWK, DEATH_SQUAWK_VOLUME);
    Vibrate(DEATH_RUMBLE_AMPLITUDE, DEATH_RUMBLE_SECONDS);
    // StopVibration clears every pulse and the hum, so any other rumble ends along with the death
    // jolt.
    After(DEATH_RUMBLE_SECONDS, [] { Messenger<>::Broadcast("StopVibration"); });
}

void Player::Respawn() {
    Log::Info("RESPAWN");
    // While this is set, AdjustVelocity drops belt pushes, so none pile up during the respawn.
    m_IsRespawning = true;
    m_CarriedStack.clear();
    m_Anim->Play(RESPAWN_READY_ANIM);
    SetInput(false);
    m_RigidBody->SetKinematic(true);
    if (PunchAberation* fringe = PunchAberation::Main(*this))
        fringe->StretchTo(RESPAWN_FRINGE, FRINGE_SWELL_SECONDS, FRINGE_HOLD_SECONDS);

    // Control returns after 0.4 + 0.4 + 1.75 = 2.55 seconds, or after 2.15 in the intro, where the
    // trail and its wait are left out.
    const Tween sequence = NewSequence().Wait(RESPAWN_READY_SECONDS);
    if (!LevelStart::Instance()->InIntro()) sequence.Call([this] { SendElixirTrail(); }).Wait(TRAIL_FLIGHT_SECONDS);
    sequence.Call([this] { Hatch(); }).Wait(HATCH_SECONDS).Call([this] { FinishRespawn(); });
}

void Player::SendElixirTrail() {
    RequestSound(sounds::RESPAWN_TRAIL);
    if (!Found(m_ElixirTrail, *this, "an elixir trail spawner")) return;
    Object* spawned = m_ElixirTrail->BasicSpawnWithReturn();
    MoveToCamPos* trail = spawned ? Found(spawned->Get<MoveToCamPos>(), *this, "an elixir trail that flies") : nullptr;
    if (!trail) return;
    trail->m_WorldPos = Position() + TRAIL_TARGET_OFFSET;
    trail->Play();
}

void Player::Hatch() {
    RequestSound(sounds::RESPAWN);
    m_Anim->Play(RESPAWN_ANIM);
}

void Player::FinishRespawn() {
    m_RigidBody->SetKinematic(false);
    m_IsRespawning = false;
    m_InputController->ResetInputMode();
    // Drops a lay request still in the buffer, which TakeLayRequest could otherwise turn into a
    // bomb as soon as control is back.
    m_ActionInputBuffer = 0;
}

}  // namespace skarvel
