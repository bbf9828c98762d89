/*
 * Runs the last boss as a state machine with a clock. ChangePhase only records the new phase;
 * OnFrame then calls EnterPhase once, counts m_PhaseClock down and calls LeavePhase when it falls
 * below zero. A fight goes from CUTSCENE to FIRING and then alternates with IDLE, while a separate
 * countdown leads to the next gems. STUNNED interrupts that cycle and, if its time runs out, leads
 * back to FIRING. Attacks and scenes run as tweens, so leaving a phase or resetting has to kill
 * them by name or target.
 */
#include "bosses/final/boss_controller.h"

#include "bosses/final/boss_fountain.h"
#include "bosses/final/boss_head.h"
#include "bosses/final/boss_weak_point.h"
#include "bosses/staging.h"
#include "core/bus/messenger.h"
#include "core/pool/simple_pool.h"
#include "core/utils/utils.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/missing.h"
#include "engine/tween/tweens.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"

namespace skarvel {
namespace {

const AnimatorState STRAIGHT1_ANIM{"Base Layer.Straight1"};
const AnimatorState PULSE_ANIM{"Base Layer.Pulse"};

// It starts with the first two, and each hit adds the next.
constexpr std::array ATTACKS{&BossController::AttackPattern1, &BossController::AttackPattern2,
                             &BossController::AttackPattern3, &BossController::AttackPattern4};
// With no hits taken the boss knows 2 attacks, after one hit 3 and after two hits all 4.
constexpr int FIRST_ATTACK_COUNT = 2;

// Needs the level importer's test mode as well as the B key.
bool IsGemCheatHeld() {
    return LevelStart::Instance()->m_Importer->m_TestMode && Input::KeyHeld(Key::B);
}

}  // namespace

// Builds the parts that Reset works on, so Reset has to stay last. The head's position is stored
// before that because ResetHead moves the head back to it.
void BossController::OnCreate() {
    m_LocalVein = &m_VeinPrefab.Instantiate(&Owner());
    m_VeinClock = Random::Range(m_VeinTime.x, m_VeinTime.y);
    m_LaserSparks = SpawnPart(m_LaserBurn).Get<ParticleSystem>();
    ShowLaserSparks(false);
    m_ArcWindup->SetEmission(false);
    m_LaserWindupInitial = m_SpawnPos;
    m_InitialHead = m_Head->Owner().LocalPosition();
    // With the default values this makes 3 + 3 = 6 gems. GemsToStun asks for at most 3 + 2 = 5
    // before the last hit, so the list is long enough.
    for (int index = 0; index < m_Lives + m_WeakPointCount; ++index) {
        m_WeakPointsRefList.push_back(SpawnPart(m_WeakPointPrefab).Get<BossWeakPoint>());
        m_WeakPointsRefList.back()->m_BossReference = this;
    }
    BuildLavaBallRow();
    Reset();
}

Object& BossController::SpawnPart(Template source) {
    Object& part = SimplePool::Spawn(source, Position());
    part.SetParent(&Owner());
    return part;
}

void BossController::OnEnable() {
    m_InitialHead = m_Head->Owner().LocalPosition();
    Listen<"PlayerDied">(this, &BossController::PlayerDied);
}

void BossController::Reset() {
    // First, because a killed attack puts the head back to how it is between attacks.
    StopAttack();
    Tweens::Kill(GEM_TWEENS);
    Tweens::Kill(STUN_TWEENS);
    // Ends the sequences made by NewScene, which target this controller and are not covered by the
    // names above.
    Tweens::Kill(*this);
    Tweens::Kill(m_Head->Owner());
    // The last hit took the controls away, and the ending that would give them back has just been called off.
    if (IsBeaten()) Messenger<bool>::Announce("ToggleAllInput", true);
    LevelStart::Instance()->m_BoundForEnding = false;

    ChangePhase(EPHASE::OFF);
    // Sets m_HitsTaken to zero, so the IsBeaten check has to come before it.
    ResetCounters();
    ResetHead();
    PlayWingsAnim(IDLE_ANIM);
    RestEmitter();
    for (const Ref<BossFountain>& fountain : m_Fountains) fountain->Reset();

    DespawnAllWeakPoints();
    ClearBugs();
    ClearBombs();
    SetArenaLight(0);
    // Until the first intro has played there is no boss music to end, as in the Reset that
    // OnCreate calls.
    if (!m_FirstPlay) staging::EndBossMusic();
}

void BossController::ResetCounters() {
    m_PhaseClock = m_IntroTime;
    m_IsDead = m_IsVulnerable = m_AchievementClockStarted = false;
    m_AchievementClock = 0;
    m_HitsTaken = m_WeakPointsHit = 0;
    // The first gems take half the usual wait, 3 seconds with the default of 6.
    m_VulnerabilityClock = m_VulnerableTime / 2;
    m_CurrentLaunchCount = m_LaunchCount;
    m_CurrentTrackingLaunchCount = m_TrackingLaunchCount;
}

void BossController::ResetHead() {
    m_Head->m_Anim->SetInteger(HITS_PARAM, 0);
    m_Head->m_Anim->Play(STRAIGHT1_ANIM);
    m_Head->EnableColliders(false);
    m_Head->SetKillable(false);
    m_Head->SetBobbing(false);
    m_Head->ResetFlip();
    m_Head->Owner().SetLocalPosition(m_InitialHead);
    ActivateTrackingEyes(false);
    for (const Ref<Animator>& eye : m_IntroEyes) eye->Play(IDLE_ANIM);
}

// Works only while the boss is OFF, so touching the box again during the fight does not restart
// the intro.
void BossController::HitStartBox() {
    if (m_Phase != EPHASE::OFF) return;
    ChangePhase(EPHASE::CUTSCENE);
    Messenger<>::Announce("DisableInput");
}

// Two calls before the next EnterPhase leave just the later phase to be entered.
void BossController::ChangePhase(EPHASE phase) {
    m_Phase = phase;
    m_ActivationFrame = true;
}

void BossController::OnFrame() {
    if (m_IsDead) return;
    // Runs on each frame that the key is held, and passes null because no gem was broken.
    if (m_Phase == EPHASE::FIRING && IsGemCheatHeld()) WeakPointHit(nullptr);
    if (m_AchievementClockStarted) m_AchievementClock += Clock::Delta();
    // Relies on the order of EPHASE: IDLE, FIRING and STUNNED come after OFF and CUTSCENE.
    if (m_Phase >= EPHASE::IDLE) RunVeinClock();
    if (m_IsVulnerable) RunVulnerabilityClock();

    // The frame that enters a phase does not count towards its time.
    if (std::exchange(m_ActivationFrame, false)) return EnterPhase();
    m_PhaseClock -= Clock::Delta();
    if (m_PhaseClock < 0) LeavePhase();
}

void BossController::EnterPhase() {
    m_AttackActions.clear();
    switch (m_Phase) {
        case EPHASE::OFF:
            m_PhaseClock = 0;
            break;
        case EPHASE::CUTSCENE:
            // Reads m_FirstPlay before the exchange below clears it. With the default of 2
            // seconds, the first intro lasts 2 and later ones 1.
            m_PhaseClock = m_FirstPlay ? m_IntroTime : m_IntroTime / 2;
            if (std::exchange(m_FirstPlay, false))
                PlayIntro();
            else
                PlayIntroFast();
            break;
        case EPHASE::IDLE:
            m_PhaseClock = m_IdleTime;
            break;
        case EPHASE::FIRING:
            m_PhaseClock = m_AttackTime;
            // A third hit gives 2 + 3 = 5, more than the array holds, so the list stays empty and
            // SelectAction does nothing.
            if (const int known = FIRST_ATTACK_COUNT + m_HitsTaken; known <= std::ssize(ATTACKS))
                m_AttackActions.assign(ATTACKS.begin(), ATTACKS.begin() + known);
            SelectAction();
            break;
        case EPHASE::STUNNED:
            Tweens::Kill(GEM_TWEENS);
            StopAttack();
            // Halts the countdown to the next gems until LeavePhase starts it again.
            m_IsVulnerable = false;
            m_PhaseClock = m_StunnedTime;
            StunnedPattern();
            break;
    }
}

// OFF has no successor, so its expired clock brings control here each frame without effect until
// HitStartBox is called.
void BossController::LeavePhase() {
    switch (m_Phase) {
        case EPHASE::OFF:
            return;
        case EPHASE::IDLE:
            return ChangePhase(EPHASE::FIRING);
        case EPHASE::FIRING:
            StopAttack();
            return ChangePhase(EPHASE::IDLE);
        case EPHASE::STUNNED:
            ExitStunned(false);
            DespawnAllWeakPoints();
            // A stun that ran out resumes the fight just as the end of the intro does.
            [[fallthrough]];
        case EPHASE::CUTSCENE:
            m_IsVulnerable = true;
            return ChangePhase(EPHASE::FIRING);
    }
}

void BossController::SelectAction() {
    if (m_AttackActions.empty()) return;
    // Prevents the same attack twice in a row. With two known attacks they simply alternate; a
    // sole attack is kept so that the list is never emptied. EnterPhase refills the list, so the
    // removal lasts for one choice.
    if (m_AttackActions.size() > 1) std::erase(m_AttackActions, m_DeltaAction);
    m_DeltaAction = Utils::GetRandom(m_AttackActions);
    (this->*m_DeltaAction)();
}

// Both names are needed, since an attack and its wind-up are killed separately.
void BossController::StopAttack() {
    Tweens::Kill(ATTACK_TWEENS);
    Tweens::Kill(WIND_UP_TWEENS);
}

void BossController::RunVeinClock() {
    if (m_VeinClock >= 0) {
        m_VeinClock -= Clock::Delta();
        return;
    }
    PlayVein();
    m_VeinClock = Random::Range(m_VeinTime.x, m_VeinTime.y);
}

// Moves the one vein object to a random place on the body instead of creating another for each
// pulse.
void BossController::PlayVein() {
    m_LocalVein->SetParent(Utils::GetRandom(m_VeinPositions));
    m_LocalVein->SetLocalPosition(Vec2::ZERO);
    if (Animator* pulse = Found(m_LocalVein->Get<Animator>(), *this, "a vein that pulses")) pulse->Play(PULSE_ANIM, 0);
}

void BossController::PlayWingsAnim(StateName state) {
    for (const Ref<Animator>& wing : m_Wings) wing->Play(state);
}

}  // namespace skarvel
