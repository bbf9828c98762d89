/*
 * Runs a gem that shows itself, takes up to two blasts and hides again. Two clocks share the work:
 * while m_CanBeHit is set, the main clock counts down to the next showing or hiding; while it is
 * clear, the transition clock counts down to the moment the gem can be hit again. Activate is the
 * one way between shown and hidden, and the boss is told of each place taken or freed.
 */
#include "bosses/final/boss_weak_point.h"

#include "bosses/final/boss_controller.h"
#include "core/physics_layers.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/debris_arc.h"
#include "core/spawning/spawn_once.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "objects/relays/chain_break.h"

namespace skarvel {
namespace {

const AnimatorState APPEAR_ANIM{"Base Layer.Appear"};
const AnimatorState WEAK_OPENING_ANIM{"Base Layer.WeakOpening"};
const AnimatorState CLOSE1_ANIM{"Base Layer.Close1"};
const AnimatorState CLOSE2_ANIM{"Base Layer.Close2"};
const AnimatorState WEAK_BREAK_ANIM{"Base Layer.WeakBreak"};
const AnimatorState IDLE_ANIM{"Base Layer.Idle"};
// Indexed by blasts taken: 0 for a gem left alone, 1 for one that was opened, 2 for one that
// breaks.
const std::array<StateName, 3> HIDING_ANIM_BY_HITS{CLOSE1_ANIM, CLOSE2_ANIM, WEAK_BREAK_ANIM};

constexpr int HITS_TO_BREAK = 2;
constexpr float ARMING_SECONDS = 0.5f;
constexpr float WAITS_FOR_BOMB_WITHIN = 16;

}  // namespace

void BossWeakPoint::Describe(Schema<BossWeakPoint>& schema) {
    schema.Needs<Collider>()
        .Needs<ChainBreak>()
        .Field("m_Anim", &BossWeakPoint::m_Anim)
        .Field("m_ShieldedTime", &BossWeakPoint::m_ShieldedTime)
        .Field("m_VulnerableTime", &BossWeakPoint::m_VulnerableTime)
        .Field("m_TransitionTime", &BossWeakPoint::m_TransitionTime)
        .Field("m_DownTime", &BossWeakPoint::m_DownTime)
        .Field("m_Debris", &BossWeakPoint::m_Debris)
        .Field("m_GemDebris", &BossWeakPoint::m_GemDebris)
        .Field("m_SpawnOnce", &BossWeakPoint::m_SpawnOnce)
        .Method("Exploded", &BossWeakPoint::Exploded);
}

void BossWeakPoint::Activate(bool active) {
    // Asking for the state it is already in changes nothing, so a repeated call neither restarts
    // the clocks nor frees the place twice.
    if (std::exchange(m_Active, active) == active) return;
    if (active)
        Show();
    else
        Hide();
}

void BossWeakPoint::Show() {
    m_Arming = After(ARMING_SECONDS, [this] {
        Part<Collider>().SetEnabled(true);
        m_CanBeHit = true;
    });
    SelectNewPos();
    m_MainClockRunning = true;
    m_Anim->Play(APPEAR_ANIM);
    Reset();
}

StateName BossWeakPoint::HidingAnimation(int hits) {
    if (hits >= 0 && hits < std::ssize(HIDING_ANIM_BY_HITS)) return HIDING_ANIM_BY_HITS[hits];
    Log::Warning("A gem has taken {} blasts, which no way of hiding is drawn for", hits);
    return IDLE_ANIM;
}

void BossWeakPoint::Hide() {
    // The animation and the sound both depend on m_Hits, so they must come before it is cleared.
    m_Anim->Play(HidingAnimation(m_Hits));
    if (m_Hits < HITS_TO_BREAK) RequestSound(sounds::BOSS_WEAK_POINT_RETRACT);
    Part<Collider>().SetEnabled(false);
    m_Hits = 0;
    Rearm(m_DownTime);
    m_BossReference->FreeSegment(Owner());
    // A gem hidden within half a second of showing would otherwise have its collider switched on
    // while out of sight.
    m_Arming.Kill();
}

void BossWeakPoint::SelectNewPos() {
    m_BossReference->ChooseNewPointLoc(Owner());
}

void BossWeakPoint::Reset() {
    m_Hits = 0;
    Rearm(m_ShieldedTime);
}

void BossWeakPoint::Rearm(float waitSeconds) {
    m_MainClock = waitSeconds;
    Part<ChainBreak>().Reset();
}

void BossWeakPoint::OnFrame() {
    if (!m_MainClockRunning) return;
    if (m_CanBeHit)
        RunMainClock();
    else
        RunTransitionClock();
}

void BossWeakPoint::RunMainClock() {
    if (m_MainClock <= 0) return Activate(!m_Active);
    // Time stands still while something kickable is within 16 units, so the gem does not slip away
    // from a bomb already laid beside it.
    if (!Physics::OverlapCircle(Position(), WAITS_FOR_BOMB_WITHIN, {layers::KICKABLE})) m_MainClock -= Clock::Delta();
}

void BossWeakPoint::RunTransitionClock() {
    if (m_TransitionClock > 0) {
        m_TransitionClock -= Clock::Delta();
        return;
    }
    // The time for the second blast starts only once the gem has finished opening. With the
    // defaults, that is 1 second of opening and then 5 seconds open to a hit.
    if (IsOpen()) Rearm(m_VulnerableTime);
    m_CanBeHit = true;
    m_TransitionClock = m_TransitionTime;
}

void BossWeakPoint::Exploded() {
    // Clearing m_CanBeHit here makes one blast count once; further blasts are ignored until the
    // transition clock or the arming sets it again.
    if (!m_Active || !std::exchange(m_CanBeHit, false)) return;
    m_Debris->Explode();
    if (++m_Hits < HITS_TO_BREAK)
        Open();
    else
        Break();
}

void BossWeakPoint::Open() {
    m_TransitionClock = m_TransitionTime;
    m_Anim->Play(WEAK_OPENING_ANIM);
    RequestSound(sounds::BOSS_WEAK_POINT_HIT);
}

void BossWeakPoint::Break() {
    Activate(false);
    // With the main clock stopped, a broken gem does not come back by itself. Showing it again
    // starts the clock.
    m_MainClockRunning = false;
    m_BossReference->WeakPointHit(this);
    m_GemDebris->Explode();
    m_SpawnOnce->BasicSpawn();
    RequestSound(sounds::BOSS_GEM_HIT);
}

}  // namespace skarvel
