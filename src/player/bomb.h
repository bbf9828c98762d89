#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"

namespace skarvel {

class AnimUpdater;
class LocalSound;
class ParticleSystem;

/// What the hero lays and stands on. It falls, stacks and rolls when kicked, and explodes when its fuse ends, a blast
/// reaches it or it touches something dangerous. A stack goes off from the bottom up. Its origin is its lowest point.
class Bomb : public Component {
public:
    static void Describe(Schema<Bomb>& schema);

    /// The bomb that exploded last.
    static Ref<Bomb> CurrentBombExploding();
    /// The same for all explosions that follow each other closely.
    static int CurrentBombId();

    // The fuse.
    /// Lights it, and joins the stack that it stands on.
    void StartBombTimer();
    void ResetBombTimer();
    void StopBombTimer();
    void PauseBombTimer() { m_TickingDown = false; }
    void ResumeBombTimer() { m_TickingDown = true; }
    float TimeLeft() const { return m_TimeLeft; }
    /// The next bomb down its stack, or null at the bottom.
    Ref<Bomb> BombBelow() const { return m_BelowBomb; }

    /// `aboveObjects` draws the explosion in front of everything.
    void Explode(bool aboveObjects);
    /// Sets it off after its reaction time, and each bomb above it one delay later than the one below.
    void ExplodeResponse();
    Snapshot<Collider*> ExplodeCast() const;
    bool Triggered() const { return m_Triggered; }
    float ReactionTime() const { return m_ReactionTime; }

    /// Starts or turns a roll, and takes the stack along.
    void Kick(Vec2 direction);
    bool Kicked() const { return m_Kicked; }
    /// A belt's push, which the bomb's next step follows unless a wall is in the way.
    void AdjustVelocity(Vec2 change);

    void ActivateAllColliders(bool active);

private:
    /// The part of the explosion that warns of a bomb that an enemy set off.
    static constexpr std::string_view EXPLOSION_WARNING = "Warning";

    void CheckExplosion(const DataNode& map) const;
    // bomb.cpp
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Appear();
    void BurnFuse();
    void ShowFuseSparks(bool shown);

    // bomb_stack.cpp
    void OnStep() override;
    void SetupBomb();
    void FallOrRest();
    void UnlinkAbove();
    void UnlinkBelow();
    void RefreshStack();
    void SizeDefault();
    /// Makes its body like `from`, less a unit on one side.
    void TrimBody(const BoxCollider& from, Vec2 side);
    void ResizeForDir(Vec2 direction);
    void SetNewTopBomb();

    // bomb_roll.cpp
    void StartRoll(Vec2 direction);
    void TurnRoll(Vec2 direction);
    void SetRollDirection(Vec2 direction);
    void TickRollSound();
    bool HasRolledAway() const;

    // bomb_explosion.cpp
    void OnOverlapBegin(Collider& other) override { Touch(other); }
    void OnContactBegin(const Contact& contact) override;
    void Touch(Collider& other);
    bool IsSetOffBy(const Collider& other) const;
    void ExplodeAgainst(Collider& other);
    void WarnOfEnemy();
    void ExplodeOutOfStack();
    Routine AwaitReaction();
    void CountExplosion();
    void SpawnExplosion(bool aboveObjects) const;
    Vec2 BlastOrigin() const { return Position() + m_ExplosionOffset; }

    float m_KickVelocity = 0;
    float m_FallSpeed = 0;
    float m_BombTime = 0;
    float m_ExplodeRadius = 0;
    Vec2 m_ExplosionOffset;
    Template m_ExplodeEffect;
    float m_BombReactionDelay = 0;
    int m_BombShake = 0;
    // With this many seconds of fuse left it blinks, blinks fast and swells.
    float m_SlowBlink = 0;
    float m_FastBlink = 0;
    float m_StartExplode = 0;
    Ref<ParticleSystem> m_SmokeParticles;
    Ref<AnimUpdater> m_MainAnim;
    Ref<AnimUpdater> m_FuseAnim;
    Ref<LocalSound> m_LocalSound;
    Ref<BoxCollider> m_body;
    Ref<BoxCollider> m_TopSensor;
    bool m_CanExplode = true;
    bool m_ActiveTimer = true;

    Ref<Body> m_RigidBody;
    Ref<Bomb> m_AboveBomb;
    Ref<Bomb> m_BelowBomb;
    RoutineId m_ChainWait = RoutineId::NONE;
    Vec2 m_KickDir;
    // Whoever steps first, the belt or the bomb below, these wait for this bomb's own step.
    Vec2 m_BeltPush;
    Vec2 m_StackVelocity;
    float m_TimeLeft = 1;
    float m_ReactionTime = 0;
    float m_RollSoundTimer = 0;
    bool m_TickingDown = false;
    bool m_Triggered = false;
    bool m_TriggeredByEnemy = false;
    bool m_Exploded = false;  ///< Also while it is in the pool.
    bool m_Kicked = false;
    bool m_AnimReset = false;
};

}  // namespace skarvel
