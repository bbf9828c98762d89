#pragma once

#include <array>
#include <vector>

#include "engine/anim/animator_names.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skarvel {

class Animator;
class Body;
class DebrisArc;
class SpawnOnce;

/// The jungle's boss. It spins across its den into a wall, and lies dazed with its eye out; a bomb on the eye is a
/// hit, and three kill it. In between it jumps at the hero, spits and throws spike balls.
///
/// This file's siblings hold its moves (`midboss_moves.cpp`), what follows a charge (`midboss_hits.cpp`) and its
/// death (`midboss_death.cpp`).
class Midboss : public Component {
public:
    enum class STATE { OFF, INTRO, JUMPING, CHARGING, VULNERABLE, SHOOTING, HIT, DYING };
    static constexpr int LAST_PHASE = 3;

    static void Describe(Schema<Midboss>& schema);
    /// The share of its top speed on a frame of a charge: it stands, backs up, then shoots forward.
    static float ChargeSpeedFactor(int frame);

    /// Back to sleep, whole.
    void Reset();
    void ChangeState(STATE state);
    void PlayerDied() { ChangeState(STATE::OFF); }
    void GetStomped();
    void HitByBomb();

    // For its animations.
    void SpawnProjectile();
    void SpawnDebris();
    void StartPhase1() { ChangeState(STATE::JUMPING); }

    STATE State() const { return m_CurrentState; }
    /// The hits taken, plus one.
    int Phase() const { return m_Phase; }
    /// 1 for right, -1 for left.
    float Facing() const { return m_GoingRight ? 1 : -1; }
    bool IsAwake() const { return m_IsAwake; }
    bool IsDazed() const;

    std::vector<Ref<Object>> m_SpikeBalls;

private:
    using SquashTable = std::array<float, 8>;
    static constexpr SquashTable stompScalesSpin{0.87f, 0.87f, 0.87f, 0.87f, 0.96f, 1, 1.05f, 1};
    static constexpr SquashTable stompScalesOthers{0.91f, 0.91f, 0.91f, 0.91f, 0.96f, 1, 1.05f, 1};
    static constexpr float STANDING_GRAVITY = 15;
    /// The crouch before every jump.
    static inline const AnimatorState PREPARE_JUMP_ANIM{"prepareJump"};

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnStep() override;

    /// A sequence that `Reset` can kill together with all the others.
    Tween CreateTween() const;
    void Later(float seconds, Tween::Action action) const;
    bool IsSpinning() const;
    void SetShellOpen(bool open);
    void StandUpright();
    /// As `StandUpright`, but turning back over a moment rather than at once.
    void RightItself();
    void PlayIntro();
    void WakeWhenApproached();
    void ShutCageBehindPlayer();
    void StepSquash();

    // Moves.
    bool PlayerIsInFront() const;
    void Turn();
    void TurnAnim();
    void FlipAllSprites();
    void NextAfterJump();
    void AttackPattern1();  ///< The jump.
    void StepJump();
    void Land();
    void StepLandingPuff();
    void AttackPattern2();  ///< The charge.
    void EndDemo();
    void Charge();
    void Skid();
    void BounceOffWall();
    void RecoverFromBounce();

    // After a charge.
    void AttackPattern3();  ///< Opens up.
    void ThrowSpikeBalls();
    void SpawnSpikeBall(float bounceValue);
    void HitSequence();
    void KnockBack();
    void AttackPattern4();  ///< Spits.
    Object& Throw(Template source, Vec2 from, Vec2 forwardVelocity) const;

    // Death.
    void DeathSequence();
    void SpawnDeadEye();
    void BurstEyeAndSpikeBalls();
    void SpawnExplosions();
    void SpawnExplosion(Vec2 position) const;
    void ExplodeAtEyeLevel(float offsetX) const;
    void TossCarapace(float topSpeed, float bottomSpeed);
    void BringBackJungleMusic();
    void BlowApart();
    void ReplaceWithDeadCarapace();
    void RestoreCarapace();
    void KeepCarapaceInPlace();
    std::array<Object*, 2> CarapaceHalves() const;
    void SetLoose(Object& half, bool loose) const;
    Body* CarapaceBody(const Object& half) const;

    Ref<Object> m_SpriteObject;  ///< Mirrored to face right, together with the probes and spawn points under it.
    Ref<Animator> m_Anim;
    Ref<Object> m_puffParticles;
    Ref<Object> m_GroundDetect;
    Ref<Object> m_WallDetect;
    Ref<Object> m_topColliders;
    Ref<Object> m_SpawnPoint;
    Template m_ProjectilePrefab;
    float m_ProjectileSpeed = 0;
    Ref<Object> m_SpikeBallSpawnPoint;
    Template m_SpikeBallPrefab;
    Template m_DeadEyePrefab;
    Template m_ExplodeEffect;
    Ref<SpawnOnce> m_LandPuff;
    Ref<SpawnOnce> m_ShellSlide;
    Ref<DebrisArc> m_DebrisArc;
    Vec2 m_JumpForce;
    float m_ChargeSpeed = 0;
    Ref<Object> m_DeadCarapaceTop;
    Ref<Object> m_DeadCarapaceBottom;

    Ref<Body> m_Body;
    STATE m_CurrentState = STATE::OFF;
    int m_Phase = 1;
    bool m_IsAwake = false;
    bool m_GoingRight = false;
    bool m_BossCageEntered = false;
    bool prepareJump = true;
    // These count steps or frames, and rest at 0.
    int m_JumpTimer = 0;
    int m_HasLandedTimer = 0;
    int m_ChargeTimer = 0;
    int m_BounceTimer = 0;
    int m_StompedScalingEffectTimer = 0;
    int m_TimeSinceLastStomp = 0;
    int m_NumStompsInARow = 0;
    Ref<Object> m_CurrentSlideObject;
    Ref<Object> m_DeadEye;
    Tween vulnerable_seq;
    Tween closeEye_seq;
};

}  // namespace skarvel
