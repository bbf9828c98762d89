#pragma once

#include <optional>

#include "engine/physics/body.h"
#include "engine/scene/template.h"
#include "player/input/player_input.h"

namespace skarvel {

class Animator;
class ParticleSystem;
class SpawnOnce;
class SpriteRenderer;

/// The hero. It walks and falls but cannot jump: it rises by laying bombs under its feet, which are its origin.
class Player : public Component {
public:
    static constexpr Vec2 CENTER_OFFSET{0, 10};

    static void Describe(Schema<Player>& schema);
    /// Where the hero was at its latest physics step. This outlasts the hero.
    static Vec2 LastPosition();

    // Control.
    void SetInput(bool on);
    void DisableInput() { SetInput(false); }
    void EnableInput() { SetInput(true); }
    void ToggleInput() { m_InputController->ToggleInput(); }
    /// Ends every scripted walk, pipe ride and slowing.
    void ResetInput();
    void AutoRightMove() { m_InputController->CPUMoveRight(); }
    void AutoLeftMove() { m_InputController->CPUMoveLeft(); }
    void AutoStop();
    void AutoUpMove();
    void AutoDownMove();
    void PanPause() { m_Panning = true; }
    void PanResume() { m_Panning = false; }

    // Movement.
    void ModVelocity(float modifier) { m_VelocityModifier = modifier; }
    void SlowMovement() { ModVelocity(0.2f); }
    void QuickenMovement() { ModVelocity(1.5f); }
    void PauseMovement() { ModVelocity(0); }
    void NormalMoveSpeed() { ModVelocity(1); }
    /// Without air control the hero cannot walk until it lands. A spike changes gravity for a moment.
    void LaunchInDir(Vec2 direction, float power, bool airControl, bool spikeVelocity);
    /// A belt's push, which the hero's next step adds to its walk.
    void AdjustVelocity(Vec2 change);
    /// There is something to stand on just under its feet.
    bool IsGrounded() const { return m_GroundedObject != nullptr; }
    /// The bombs under its feet, from the top one down; empty when it stands on anything else.
    std::vector<Ref<Object>> StackUnderFeet() const;
    /// Keeps these bombs of the room left while the hero stands on them, and returns them once it lands elsewhere.
    void CarryStack(std::vector<Ref<Object>> stack) { m_CarriedStack = std::move(stack); }
    /// The layers of what it can stand on.
    LayerMask GroundMask() const { return m_GroundMask; }

    void LayBomb();
    void Cluck();
    void Visibility(bool visible);

    // Life.
    void ExplodeResponse(Vec2 origin);
    void Die();
    void Respawn();
    bool IsRespawning() const { return m_IsRespawning; }

    Ref<PlayerInput> m_InputController;
    Ref<Body> m_RigidBody;
    bool m_CanLay = true;  ///< Clearing it holds for the next physics step; during a tutorial's block, until that ends.
    bool m_IsDead = false;
    bool m_IsGrounded = true;  ///< Standing, or at least not moving up or down.
    bool m_IsTeleporting = false;
    bool m_GoingUp = false;  ///< Riding a pipe.
    bool m_GoingDown = false;
    bool m_PipeUp = false;  ///< Has entered a pipe, and not landed since.
    bool m_PipeDown = false;

private:
    // player.cpp
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStep() override;
    void OnLateFrame() override;
    void BlockForTutorial() { m_TutorialBlock = true; }
    void EndTutorialBlock();
    void PausePressed() { m_PausePressed = true; }
    bool IsRidingPipe() const { return m_GoingUp || m_GoingDown; }
    void Vibrate(float amplitude, float seconds) const;

    // carried_stack.cpp
    bool StandsOnCarriedStack() const;
    void DropCarriedStackOnceLanded();

    // player_movement.cpp
    /// True when the feet have caught on a low edge.
    bool ProbeGround();
    void UpdateFooting();
    void RidePipe();
    void EaseGravity();
    void EndSpike();
    /// Gives the direction, or zero while standing.
    Vec2 Walk();
    bool LeansOnWall(Vec2 direction) const;
    void StirDust(bool walking);

    // player_bombs.cpp
    void TakeLayRequest();
    float NewBombX() const;
    /// The move that takes the hero onto a new bomb, or nothing when there is no room for it.
    std::optional<Vec2> FindRise() const;
    void CountStack(bool onBomb);
    void BumpHead();
    void KickBomb(Vec2 direction, Vec2 translation);
    bool IsShufflingOn(const Collider& bomb, Vec2 direction, Vec2 translation) const;
    void KickEffect(Vec2 position);
    void PushBombEffect(Vec2 position);
    void ImpactPause();
    static void Squawk();

    // player_death.cpp
    void OnContactBegin(const Contact& contact) override;
    void OnOverlapBegin(Collider& other) override;
    void Stomp();
    void StompBossEffect();
    bool IsShelteredByPipe() const;
    void SendElixirTrail();
    void Hatch();
    void FinishRespawn();

    float m_MoveSpeed = 0;
    float m_MaxFallSpeed = 0;  ///< Negative.
    LayerMask m_GroundMask;
    LayerMask m_CeilingMask;
    float m_StompBounceHeight = 0;  ///< The speed of the bounce.
    float m_StompGravitySpike = 0;
    float m_SpikeTime = 0;
    float m_ElevatorSpeed = 0;
    float m_DieRange = 0;
    Vec2 m_DieOffset;
    Template m_BombPrefab;
    float m_BombHeight = 0;
    float m_BombWidth = 0;
    float m_KickRange = 0;
    Ref<SpriteRenderer> m_MainSprite;
    Ref<Animator> m_Anim;
    Ref<Object> m_Light;
    Ref<SpawnOnce> m_DeathEffect;
    Ref<SpawnOnce> m_ElixirTrail;
    Ref<SpawnOnce> m_PushedEffect;
    Ref<SpawnOnce> m_StompMidBossEffect;
    Ref<ParticleSystem> m_FootDust;

    Ref<Object> m_GroundedObject;
    std::vector<Ref<Object>> m_CarriedStack;
    Vec2 m_BeltPush;
    float m_CachedGravity = 0;
    float m_SpikeClock = 0;
    float m_VelocityModifier = 1;
    int m_ActionInputBuffer = 0;  ///< Presses that wait for a step of their own.
    int m_CountStack = 0;
    int m_stompMidBossTimer = 0;  ///< Steps since the last stomp effect.
    bool m_TutorialBlock = false;
    bool m_Responded = false;
    bool m_IsLaunched = false;
    bool m_VelocitySpiked = false;
    bool m_Panning = false;
    bool m_PausePressed = false;  ///< Keeps the press that closes the pause menu from laying a bomb as well.
    bool m_IsRespawning = false;
};

}  // namespace skarvel
