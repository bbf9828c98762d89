#pragma once

#include <vector>

#include "engine/anim/animator_names.h"
#include "engine/anim/state_name.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skarvel {

class Animator;
class BossFountain;
class BossHead;
class BossSpawnPoint;
class BossWeakPoint;
class DebrisArc;
class LavaBall;
class ParticleSystem;
class SpriteRenderer;

/// The last boss. It attacks and rests by the clock while gems show on its body. Breaking enough of them drops its
/// head to the floor for a few seconds, a bomb on the head is a hit, and three hits end the game.
///
/// `boss_controller.cpp` runs the phases; its siblings are named after the part of the fight that they hold.
class BossController : public Component {
public:
    // The parts that those who watch the fight read.
    static constexpr std::string_view HEAD = "neck/head";
    static constexpr std::string_view VENTS = "vents";

    enum class EPHASE { OFF, CUTSCENE, IDLE, FIRING, STUNNED };
    using Attack = void (BossController::*)();

    /// A part of the body that gems and eggs appear on.
    struct BodySegment {
        static void Describe(Schema<BodySegment>& schema);

        Ref<Object> m_Segment;
        Vec2 m_WeakZoneSize;
        Vec2 m_WeakZoneOffset;
        bool m_Busy = false;
    };

    static void Describe(Schema<BossController>& schema);

    /// Starts the fight.
    void HitStartBox();
    /// Back to waiting in the dark, whole.
    void Reset();
    void PlayerDied() { ChangePhase(EPHASE::OFF); }
    void ChangePhase(EPHASE phase);
    EPHASE Phase() const { return m_Phase; }
    int HitsTaken() const { return m_HitsTaken; }
    bool IsBeaten() const { return m_HitsTaken == m_Lives; }

    // Gems.
    void WeakPointHit(BossWeakPoint* broken);
    void VulernabiltyPattern1();  ///< Shows them, one after another.
    void DespawnAllWeakPoints();
    void ResetWeakPoints(bool active);
    /// Reserves a segment for `user`. Without a user or a free segment, any is given and nothing is reserved.
    BodySegment& GetFreeSegment(const Object* user);
    void FreeSegment(const Object& user);
    /// Moves the object to a random point of a free segment.
    void ChooseNewPointLoc(Object& user);
    static Vec2 ChooseNewPointLoc(const BodySegment& segment);

    /// A bomb or a blast reached the fallen head.
    void BombMaskHit(Vec2 otherPosition);

    // Attacks.
    void AttackReset();
    void AttackPattern1();  ///< A fan of falling shots.
    void AttackPattern2();  ///< Shots aimed at the hero.
    void AttackPattern3();  ///< The laser stirs up the lava.
    void AttackPattern4();  ///< A wave of minions.
    /// The one that runs or ran last.
    Attack LastAttack() const { return m_DeltaAction; }

    // Minions.
    void SpawnPattern1(int count);
    void ClearBugs();
    void DespawnHappened();

private:
    struct Seg {
        int m_ID = 0;
        Ref<const Object> m_Transform;
    };
    struct IntroTimes;

    static inline const AnimatorState IDLE_ANIM{"Base Layer.Idle"};
    static inline const AnimatorState WING_FLAP_ANIM{"Base Layer.WingFlap"};
    static inline const AnimatorState WING_RAISE_ANIM{"Base Layer.WingRaise"};
    static inline const AnimatorState LASER_WINDUP_ANIM{"Base Layer.LaserWindup"};
    static inline const AnimatorParameter HITS_PARAM{"hits"};  ///< How many hits the boss has taken.

    static constexpr std::string_view ATTACK_TWEENS = "AttackSequence";
    static constexpr std::string_view WIND_UP_TWEENS = "SecondarySequence";
    static constexpr std::string_view GEM_TWEENS = "VulnerabilitySequence";
    static constexpr std::string_view STUN_TWEENS = "StunnedSequence";

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void ResetCounters();
    void ResetHead();

    // Phases.
    Object& SpawnPart(Template source);
    void EnterPhase();
    void LeavePhase();
    void SelectAction();
    void StopAttack();
    void RunVeinClock();
    void PlayVein();
    void PlayWingsAnim(StateName state);
    /// A sequence that runs on through changes of phase, but not through a reset.
    Tween NewScene() const { return NewSequence().Target(*this); }

    // Damage.
    int GemsToStun() const { return m_WeakPointCount + m_HitsTaken; }
    void RunVulnerabilityClock();
    void StunnedPattern();
    void HeadHitsFloor();
    void HurtPattern(bool bombOnLeft);
    void ExitStunned(bool beenHit);
    void RecoverFromHit();

    // Attacks.
    void StartArcVolley(int flip);
    void FireArcShot(int flip);
    void FireTrackingShot(const Object& target);
    void LaunchBomb(Vec2 direction, Vec2 spawnPosition, float force, Template shot, bool useGravity);
    void ClearBombs();
    void ActivateTrackingEye(SpriteRenderer& eye, bool active);
    void ActivateTrackingEyes(bool active);
    void ChargeEmitter();
    void RestEmitter();
    void BuildLavaBallRow();
    void AimLaser();
    void StopLaser();
    /// The sparks where the laser lands, which only show: the beam burns without them.
    void ShowLaserSparks(bool shown);
    void FireLavaBalls(bool fromRight);

    // Scenes.
    void SetArenaLight(float brightness);
    void PlayIntro();
    void PlayIntroFast();
    void RunIntro(const IntroTimes& times);
    void Roar();
    void Screech(float duration, float distortVolume);
    void SealTheWin();
    void LastHit();
    void DeathSequence();
    void SpawnDeathExplosion();

    // The body.
    int m_Lives = 3;
    Ref<BossHead> m_Head;
    std::vector<BodySegment> m_Segments;
    std::vector<Ref<Animator>> m_Wings;
    std::vector<Ref<BossFountain>> m_Fountains;
    Template m_VeinPrefab;
    std::vector<Ref<Object>> m_VeinPositions;
    Vec2 m_VeinTime;  ///< The least and the most seconds between pulses.

    // Seconds of each phase.
    float m_IntroTime = 2;
    float m_IdleTime = 4;
    float m_AttackTime = 0;
    float m_StunnedTime = 4;

    // Gems and hits.
    Template m_WeakPointPrefab;
    int m_WeakPointCount = 3;  ///< For the first stun; each later one takes one more.
    float m_WeakPointInterval = 0;
    float m_VulnerableTime = 6;  ///< From a stun's end to the next gems.
    Ref<Object> m_HitParticles;
    Ref<DebrisArc> m_Fragments;

    // Shots.
    Ref<Object> m_SpawnParent;
    Vec2 m_SpawnPos;
    Ref<Object> m_Pool;
    int m_LaunchIncrease = 2;
    Template m_BombPrefab;
    int m_LaunchCount = 5;
    float m_LaunchForce = 100;
    float m_LaunchArc = 180;
    float m_BombGravityScale = 40;
    Ref<ParticleSystem> m_ArcWindup;
    Ref<SpriteRenderer> m_Eyes;
    Template m_EnergyBombPrefab;
    Ref<SpriteRenderer> m_LeftEye;
    Ref<SpriteRenderer> m_RightEye;
    int m_TrackingLaunchCount = 5;

    // Laser, lava and minions.
    Ref<Animator> m_LaserWindup;
    Template m_Laser;
    Template m_LaserBurn;
    Template m_LavaBallPrefab;
    float m_LavaBallSpacing = 0;
    float m_LavaBallHeight = 0;
    int m_LavaBallCount = 0;
    Template m_SpawnPoint;
    int m_SpawnCount = 8;

    // Intro and death.
    std::vector<Ref<Object>> m_FadeableRegions;
    std::vector<Ref<Animator>> m_IntroEyes;
    Template m_SilentExplodeEffect;
    Vec2 m_ExplodePos;
    Vec2 m_ExplodeSize;
    Vec2 m_DeathHeadPosition;
    Material m_WhiteOutMat;

    EPHASE m_Phase = EPHASE::OFF;
    bool m_ActivationFrame = false;  ///< The next frame enters `m_Phase`.
    float m_PhaseClock = 0;
    bool m_FirstPlay = true;
    bool m_IsDead = false;
    float m_AchievementClock = 0;
    bool m_AchievementClockStarted = false;
    Vec2 m_InitialHead;
    Ref<Object> m_LocalVein;
    float m_VeinClock = 0;

    bool m_IsVulnerable = false;  ///< Counting down to the next gems.
    float m_VulnerabilityClock = 0;
    std::vector<Ref<BossWeakPoint>> m_WeakPointsRefList;
    std::vector<Seg> m_OccupiedSegments;
    int m_WeakPointsHit = 0;
    int m_HitsTaken = 0;
    bool m_MaskHit = false;  ///< This stun has had its hit.

    std::vector<Attack> m_AttackActions;
    Attack m_DeltaAction = nullptr;
    int m_CurrentLaunchCount = 0;
    int m_CurrentTrackingLaunchCount = 0;
    int m_LaunchIndex = 0;
    float m_LaunchAngle = 0;  ///< Radians, as is the next.
    float m_DeltaTheta = 0;
    Vec2 m_LaserWindupInitial;
    Ref<Object> m_LaserObject;
    Vec2 m_LaserAim;
    float m_LaserThickness = 0;
    Ref<ParticleSystem> m_LaserSparks;
    std::vector<Ref<LavaBall>> m_LavaBalls;
    std::vector<Ref<BossSpawnPoint>> m_BugSpawnPoints;
    int m_SpawnedCount = 0;
};

}  // namespace skarvel
