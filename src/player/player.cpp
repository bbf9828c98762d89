/*
 * Runs the hero's physics step and wires its controls to the message bus. Presses are counted in
 * OnLateFrame and wait for OnStep, which deals with ground, pipe and gravity before it walks,
 * kicks and takes a request to lay. Scripted walks are passed on to PlayerInput, while scripted
 * pipe rides set flags here. OnDisable clears what must not carry over to the next time the hero
 * is enabled.
 */
#include "player/player.h"

#include "core/bus/messenger.h"
#include "core/spawning/spawn_once.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

/// Upward, in units a second, for feet that have caught on a low edge.
constexpr float STEP_UP_SPEED = 10;

struct Whereabouts {
    Vec2 position;
};

}  // namespace

void Player::Describe(Schema<Player>& schema) {
    schema.Needs<PlayerInput>()
        .Needs<Body>()
        .Needs<BoxCollider>()
        .NeedsChild<SpriteRenderer>("sprite")
        .Field("m_MoveSpeed", &Player::m_MoveSpeed)
        .Field("m_MaxFallSpeed", &Player::m_MaxFallSpeed)
        .Field("m_GroundMask", &Player::m_GroundMask)
        .Field("m_CeilingMask", &Player::m_CeilingMask)
        .Field("m_StompBounceHeight", &Player::m_StompBounceHeight)
        .Field("m_StompGravitySpike", &Player::m_StompGravitySpike)
        .Field("m_SpikeTime", &Player::m_SpikeTime)
        .Field("m_ElevatorSpeed", &Player::m_ElevatorSpeed)
        .Field("m_DieRange", &Player::m_DieRange)
        .Field("m_DieOffset", &Player::m_DieOffset)
        .Field("m_BombPrefab", &Player::m_BombPrefab)
        .Field("m_BombHeight", &Player::m_BombHeight)
        .Field("m_BombWidth", &Player::m_BombWidth)
        .Field("m_KickRange", &Player::m_KickRange)
        .Field("m_MainSprite", &Player::m_MainSprite)
        .Field("m_Anim", &Player::m_Anim)
        .Field("m_Light", &Player::m_Light)
        .Field("m_DeathEffect", &Player::m_DeathEffect)
        .Field("m_ElixirTrail", &Player::m_ElixirTrail)
        .Field("m_PushedEffect", &Player::m_PushedEffect)
        .Field("m_StompMidBossEffect", &Player::m_StompMidBossEffect)
        .Field("m_FootDust", &Player::m_FootDust)
        .MethodWith("ExplodeResponse", &Player::ExplodeResponse)
        .MethodWith("AdjustVelocity", &Player::AdjustVelocity);
}

Vec2 Player::LastPosition() {
    return PerRun<Whereabouts>().position;
}

void Player::OnCreate() {
    m_InputController = &Part<PlayerInput>();
    // SetMode writes both the current and the static mode, so TOUCH survives PlayerInput's own
    // OnCreate and OnEnable, whichever component is set up first.
    m_InputController->SetMode(PlayerInput::INPUTMODE::TOUCH);
    m_RigidBody = &Part<Body>();
    // Taken at creation, while the body still has its normal gravity, since a spike changes it
    // later.
    m_CachedGravity = m_RigidBody->GravityScale();
    m_SpikeClock = m_SpikeTime;
}

void Player::OnEnable() {
    Listen<"DisableInput">(this, &Player::DisableInput);
    Listen<"EnableInput">(this, &Player::EnableInput);
    Listen<"ResetInput">(this, &Player::ResetInput);
    Listen<"AutoRight">(this, &Player::AutoRightMove);
    Listen<"AutoLeft">(this, &Player::AutoLeftMove);
    Listen<"AutoStop">(this, &Player::AutoStop);
    Listen<"AutoUp">(this, &Player::AutoUpMove);
    Listen<"AutoDown">(this, &Player::AutoDownMove);
    Listen<"SlowMovement">(this, &Player::SlowMovement);
    Listen<"ModifyVelocity">(this, &Player::ModVelocity);
    Listen<"PanPause">(this, &Player::PanPause);
    Listen<"PanResume">(this, &Player::PanResume);
    Listen<"Tutorial1">(this, &Player::BlockForTutorial);
    Listen<"Tutorial2">(this, &Player::EndTutorialBlock);
    Listen<"StopTutorial">(this, &Player::EndTutorialBlock);
    Listen<"PlayerVisibility">(this, &Player::Visibility);
    Listen<"PausePressed">(this, &Player::PausePressed);
    Listen<"Action2Pressed">(this, &Player::Cluck);
}

void Player::OnDisable() {
    m_IsDead = m_Responded = m_IsGrounded = m_IsTeleporting = m_IsLaunched = false;
    m_InputController->SetInputState(PlayerInput::INPUTMOVEMENT::NONE);
    // A press or a belt push left over from before would otherwise act on the first step after the
    // hero is enabled again.
    m_ActionInputBuffer = 0;
    m_BeltPush = {};
    m_SpikeClock = m_SpikeTime;
}

void Player::OnStep() {
    // Counted ahead of the return below, so the timer also runs during a respawn.
    ++m_stompMidBossTimer;
    if (m_IsRespawning) return;

    const bool caughtOnEdge = ProbeGround();
    DropCarriedStackOnceLanded();
    UpdateFooting();
    RidePipe();
    EaseGravity();
    const Vec2 direction = Walk();
    // The exchange stores the present position and gives back the previous one: a hero that went
    // from (100, 40) to (103, 40) has a translation of (3, 0). Steps skipped by a respawn store
    // nothing, so the first one after it measures the move across the whole gap.
    const Vec2 translation = Position() - std::exchange(PerRun<Whereabouts>().position, Position());
    if (direction != Vec2::ZERO) KickBomb(direction, translation);
    TakeLayRequest();

    const Vec2 stepUp{0, caughtOnEdge ? STEP_UP_SPEED : 0};
    // Added last, on top of the velocity that the calls above have left. The push is emptied as it
    // is read, so a belt has to push again for each step.
    m_RigidBody->SetVelocity(m_RigidBody->Velocity() + stepUp + std::exchange(m_BeltPush, {}));
}

void Player::OnLateFrame() {
    // Action lasts one frame, and a physics step need not fall within it, so presses are counted
    // rather than read in OnStep. Two presses between steps leave 2.
    if (m_InputController->Action()) ++m_ActionInputBuffer;
}

void Player::SetInput(bool on) {
    m_InputController->SetInput(on);
    // Presses made before the switch-off must not lay a bomb after it.
    if (!on) m_ActionInputBuffer = 0;
}

void Player::ResetInput() {
    m_InputController->ResetInputMode();
    NormalMoveSpeed();
    // This ends the ride only: m_PipeUp and m_PipeDown stay as they are.
    m_GoingUp = m_GoingDown = false;
    m_ActionInputBuffer = 0;
}

void Player::AutoStop() {
    // Under CPU the hero stands still but the script keeps control, until ResetInput or
    // EnableInput hands it back. If control has already gone back, the walk ends only when
    // WatchForReleasedKey saw its key let go in the meantime.
    if (m_InputController->Mode() == PlayerInput::INPUTMODE::CPU)
        m_InputController->CPUStop();
    else
        m_InputController->HaltMoveState();
}

void Player::AutoUpMove() {
    Log::Info("auto up");
    m_PipeUp = m_GoingUp = true;
}

void Player::AutoDownMove() {
    Log::Info("auto down");
    m_PipeDown = m_GoingDown = true;
}

void Player::EndTutorialBlock() {
    m_CanLay = true;
    m_TutorialBlock = false;
}

void Player::Visibility(bool visible) {
    // Only the picture goes: a hidden hero still steps and takes input.
    m_MainSprite->SetEnabled(visible);
    m_Anim->SetEnabled(visible);
}

void Player::Cluck() {
    if (m_IsDead) return;
    Squawk();
    Messenger<>::Announce("Clucked");
}

void Player::Vibrate(float amplitude, float seconds) const {
    // All three values are floats, so a listener can tell them apart only by their order: x,
    // amplitude, seconds.
    Messenger<float, float, float>::Broadcast("VibrateParams", Position().x, amplitude, seconds);
}

}  // namespace skarvel
