/*
 * Runs the boss's cycle of being hurt: weak points light up in waves, enough hits on them stun it,
 * and one bomb on the fallen head costs it a hit. RunVulnerabilityClock times the waves,
 * StunnedPattern drops the head and lifts it again, and HurtPattern hands over to ExitStunned,
 * which leads to recovery or to the last hit. m_WeakPointsHit and m_MaskHit carry state between
 * these steps and are cleared as a stun begins. Users of the body segments share them through a
 * busy flag and a list of who holds which.
 */
#include "bosses/final/boss_controller.h"
#include "bosses/final/boss_fountain.h"
#include "bosses/final/boss_head.h"
#include "bosses/final/boss_weak_point.h"
#include "bosses/staging.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/debris_arc.h"
#include "core/utils/utils.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "levels/flow/level_start.h"

namespace skarvel {
namespace {

const AnimatorState WING_TWITCH_ANIM{"Base Layer.WingTwitch"};
const AnimatorState HEAD_REVEAL_ANIM{"Base Layer.HeadReveal"};

constexpr float FALLEN_HEAD_Y = -108;
constexpr float HEAD_FALL_SECONDS = 1.3f;
constexpr float HEAD_RISE_SECONDS = 2;
constexpr float HEAD_SOLID_AT_SECONDS = 0.5f;
constexpr float KNOCK_DISTANCE = 50;
constexpr float KNOCK_SECONDS = 0.5f;
constexpr float REELING_SECONDS = 0.8f;
constexpr float LAST_REELING_SECONDS = 0.4f;
constexpr float HEAD_RETURN_SECONDS = 1.5f;
constexpr float SCREECH_SECONDS = 3;
constexpr float SCREECH_DISTORTION = 15;
constexpr int MINIONS_PER_HIT = 2;
constexpr float RECOVERY_SECONDS = 5;
constexpr int FOUNTAINS_PER_HIT = 2;
constexpr staging::Quake HEAD_CRASH{0.5f, 25, 80};
constexpr float UP_LEFT_DEGREES = 135;
constexpr float UP_RIGHT_DEGREES = 45;

}  // namespace

void BossController::RunVulnerabilityClock() {
    m_VulnerabilityClock -= Clock::Delta();
    if (m_VulnerabilityClock > 0) return;
    VulernabiltyPattern1();
    m_IsVulnerable = false;
    m_VulnerabilityClock = m_VulnerableTime;
}

// The whole wave shows even if a gem is broken meanwhile: the stun needs every one of them.
void BossController::VulernabiltyPattern1() {
    PlayVein();
    const Tween wave = NewSequence().Id(GEM_TWEENS);
    // Gems already broken shorten the wave: with six needed and two hit, indices 0 to 3 light up.
    // The list must hold at least that many. Each callback keeps its own gem, so a later change in
    // the count doesn't alter a wave under way.
    for (int index = 0; index < GemsToStun() - m_WeakPointsHit; ++index)
        wave.Call([gem = m_WeakPointsRefList[index]] { gem->Activate(true); }).Wait(m_WeakPointInterval);
}

void BossController::WeakPointHit(BossWeakPoint*) {
    // A bomb may outlive the hero, and must not start the stopped fight again.
    if (++m_WeakPointsHit >= GemsToStun() && m_Phase != EPHASE::OFF) ChangePhase(EPHASE::STUNNED);
}

void BossController::DespawnAllWeakPoints() {
    // ResetWeakPoints turns every gem's main clock on, so the loop that turns it off has to come
    // second.
    ResetWeakPoints(false);
    for (const Ref<BossWeakPoint>& gem : m_WeakPointsRefList) gem->MainClock(false);
}

void BossController::ResetWeakPoints(bool active) {
    for (const Ref<BossWeakPoint>& gem : m_WeakPointsRefList) {
        gem->Activate(active);
        gem->MainClock(true);
    }
    for (BodySegment& segment : m_Segments) segment.m_Busy = false;
    m_OccupiedSegments.clear();
}

BossController::BodySegment& BossController::GetFreeSegment(const Object* user) {
    if (user) {
        // The four indices are fixed, so m_Segments needs at least four entries. Shuffling spreads
        // the users at random over the free ones.
        std::vector indices{0, 1, 2, 3};
        Utils::ShuffleList(indices);
        for (int index : indices) {
            if (std::exchange(m_Segments[index].m_Busy, true)) continue;
            m_OccupiedSegments.push_back({index, user});
            return m_Segments[index];
        }
    }
    // Reached without a user, or with all four segments busy. This pick is not recorded, so a
    // later FreeSegment for that user finds nothing new to release.
    return m_Segments[Random::Int(0, std::ssize(m_Segments))];
}

void BossController::FreeSegment(const Object& user) {
    const auto taken = std::ranges::find_if(m_OccupiedSegments, [&](Seg& seg) { return seg.m_Transform == &user; });
    if (taken == m_OccupiedSegments.end()) return;
    m_Segments[taken->m_ID].m_Busy = false;
    m_OccupiedSegments.erase(taken);
}

void BossController::ChooseNewPointLoc(Object& user) {
    const BodySegment& segment = GetFreeSegment(&user);
    // The offset is measured in the segment's space, so the parent must be set before the local
    // position.
    user.SetParent(segment.m_Segment);
    user.SetLocalPosition(ChooseNewPointLoc(segment));
}

Vec2 BossController::ChooseNewPointLoc(const BodySegment& segment) {
    return staging::RandomPointIn(segment.m_WeakZoneOffset, segment.m_WeakZoneSize);
}

void BossController::StunnedPattern() {
    m_WeakPointsHit = 0;
    m_MaskHit = false;
    ClearBugs();
    ClearBombs();
    StopLaser();
    DespawnAllWeakPoints();
    // StopLaser turns bobbing back on, so it has to be switched off after that call, or the head
    // would bob as it falls.
    m_Head->SetBobbing(false);
    m_Head->PlayAnimation(BossHead::UP_ANIM);

    Object& head = m_Head->Owner();
    // Counted back so that the head is home when the stun time ends: with m_StunnedTime at 8, it
    // falls until 1.3, lies until 6 and is back at 8.
    const float riseAtSeconds = m_StunnedTime - HEAD_RISE_SECONDS;
    NewSequence()
        .Id(STUN_TWEENS)
        .Append(Animate(head).MoveLocalY(FALLEN_HEAD_Y, HEAD_FALL_SECONDS).Easing(Ease::IN_EXPO))
        .Call([this] { HeadHitsFloor(); })
        .CallAt(HEAD_SOLID_AT_SECONDS, [this] { m_Head->EnableColliders(true); })
        .Insert(riseAtSeconds, Animate(head).MoveLocal(m_InitialHead, HEAD_RISE_SECONDS))
        .CallAt(riseAtSeconds, [this] {
            m_Head->PlayAnimation(BossHead::STRAIGHT_ANIM);
            m_Head->SetBobbing(true);
        });
}

void BossController::HeadHitsFloor() {
    RequestSound(sounds::BOSS_HEAD_HIT_FLOOR);
    staging::ShakeCamera(*this, HEAD_CRASH);
    staging::PlayParticles(*m_HitParticles);
    // The colliders are on from half a second into the fall, but the head becomes killable only
    // here, at 1.3 seconds.
    m_Head->SetKillable(true);
}

void BossController::BombMaskHit(Vec2 otherPosition) {
    if (!LevelStart::Instance()->m_IsPlayerDead) HurtPattern(otherPosition.x < Position().x);
}

void BossController::HurtPattern(bool bombOnLeft) {
    // One hit per stun: m_MaskHit stays set until the next StunnedPattern, so a second bomb
    // changes nothing.
    if (std::exchange(m_MaskHit, true)) return;
    ++m_HitsTaken;
    // Two more fountains with each hit, up to as many as there are: with five, the hits play 2, 4
    // and then 5.
    const int burstCount = std::min<int>(FOUNTAINS_PER_HIT * m_HitsTaken, m_Fountains.size());
    for (int index = 0; index < burstCount; ++index) m_Fountains[index]->Play();
    PlayWingsAnim(WING_TWITCH_ANIM);

    const bool last = IsBeaten();
    if (last) {
        SealTheWin();
        m_Head->m_Anim->Play(HEAD_REVEAL_ANIM);
    } else {
        m_Head->Flip(bombOnLeft);
        m_Head->PlayAnimation(BossHead::HIT_ANIM);
        Object& head = m_Head->Owner();
        const Vec2 away = bombOnLeft ? Vec2::RIGHT : Vec2::LEFT;
        Animate(head).MoveLocal(head.LocalPosition() + away * KNOCK_DISTANCE, KNOCK_SECONDS);
    }
    RequestSound(sounds::BOSS_HEAD_HIT_BOMB);
    m_Fragments->m_OffsetAngle = bombOnLeft ? UP_LEFT_DEGREES : UP_RIGHT_DEGREES;
    m_Fragments->Explode();
    m_CurrentLaunchCount += m_LaunchIncrease;
    m_CurrentTrackingLaunchCount += m_LaunchIncrease;
    After(last ? LAST_REELING_SECONDS : REELING_SECONDS, [this] { ExitStunned(true); }).Target(*this);
}

void BossController::ExitStunned(bool beenHit) {
    Log::Info("Exit Stunned");
    m_Head->EnableColliders(false);
    m_Head->SetKillable(false);
    // Ends the pending rise, which would otherwise pull at the head during RecoverFromHit's own
    // move.
    Tweens::Kill(STUN_TWEENS);
    if (!beenHit) return;
    if (IsBeaten())
        LastHit();
    else
        RecoverFromHit();
}

void BossController::RecoverFromHit() {
    Log::Info("Exit Stunned delayed call");
    m_Head->ResetFlip();
    m_Head->PlayAnimation(BossHead::STRAIGHT_ANIM);
    // Five seconds cover the 1.5 of the head's return and the 3 of the screech after it, with half
    // a second over.
    m_PhaseClock = RECOVERY_SECONDS;
    NewScene().Append(Animate(m_Head->Owner()).MoveLocal(m_InitialHead, HEAD_RETURN_SECONDS)).Call([this] {
        Screech(SCREECH_SECONDS, SCREECH_DISTORTION);
        SpawnPattern1(MINIONS_PER_HIT);
    });
}

}  // namespace skarvel
