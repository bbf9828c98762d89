/*
 * Opens the flower on a repeating clock while the hero is in range, lets its spawner spit, and
 * closes it again. OnFrame runs the clock and calls PlayEnter, which starts two routines side by
 * side: one makes the flower vulnerable, the other fires and then makes it invincible again.
 */
#include "enemies/turrets/flower.h"

#include "enemies/enemy_control.h"
#include "enemies/spawner.h"
#include "enemies/surroundings.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/clock.h"
#include "engine/scene/schema.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {
namespace {

const AnimatorState OPENING{"Base Layer.Opening"};
const AnimatorState CLOSED_IDLE{"Base Layer.ClosedIdle"};
const AnimatorState CLOSED_HIT{"Base Layer.ClosedHit"};

constexpr float FIRST_OPENING_SECONDS = 1.4f;
constexpr float UNFOLD_SECONDS = 0.35f;
constexpr float FOLD_SECONDS = 0.25f;

}  // namespace

void Flower::Describe(Schema<Flower>& schema) {
    schema.Field("m_Anim", &Flower::m_Anim)
        .Field("m_FireDelay", &Flower::m_FireDelay)
        .Field("m_FireDuration", &Flower::m_FireDuration)
        .Field("m_FireOnlyWhenInRange", &Flower::m_FireOnlyWhenInRange)
        .Field("m_TileData", &Flower::m_TileData)
        .Field("m_EnemyControl", &Flower::m_EnemyControl)
        .Field("m_Spawner", &Flower::m_Spawner)
        .Method("PlayEnter", &Flower::PlayEnter)
        .Method("ExplodeResponse", &Flower::ExplodeResponse)
        .Method("Reset", &Flower::Reset)
        .MethodWith("SetIsInsideRange", &Flower::SetIsInsideRange)
        .MethodWith("SetIsFiring", &Flower::SetIsFiring);
}

void Flower::OnFrame() {
    if (!m_FireOnlyWhenInRange) m_IsInsideRange = IsInCurrentRoom(m_TileData);

    if (!m_IsInsideRange) {
        // Held here until the hero comes into range, so the first opening follows after 1.4
        // seconds instead of 2.
        m_LoopClock = FIRST_OPENING_SECONDS;
    } else if (m_EnemyControl->IsDead() || m_Spawner->IsSpawning()) {
        m_LoopClock = m_LoopDuration;
    } else if (m_LoopClock > 0) {
        m_LoopClock -= Clock::Delta();
    } else {
        // Refilled at once, because the spawner stays idle during the fire delay and an empty
        // clock would open the flower again on the next frame.
        m_LoopClock = m_LoopDuration;
        PlayEnter();
    }
}

void Flower::PlayEnter() {
    if (m_Spawner->IsSpawning()) return;
    m_Anim->Play(OPENING);
    Start(SetInvincibleAfter(UNFOLD_SECONDS, false));
    // With a delay of 0.5 and a duration of 1, the flower can be hurt from 0.35 to 1.75 seconds
    // after it starts to open.
    Start(Fire());
}

Routine Flower::Fire() {
    co_await Seconds(m_FireDelay);
    if (m_EnemyControl->IsDead()) co_return;
    m_Spawner->PlayForXSeconds(m_FireDuration);
    co_await Seconds(m_FireDuration);
    co_await SetInvincibleAfter(FOLD_SECONDS, true);
}

Routine Flower::SetInvincibleAfter(float seconds, bool invincible) {
    co_await Seconds(seconds);
    m_EnemyControl->m_Invincible = invincible;
}

void Flower::ExplodeResponse() {
    // It is still invincible while it unfolds, and the second test keeps a blast from cutting that
    // animation short.
    if (m_EnemyControl->m_Invincible && !m_Anim->IsIn(OPENING)) m_Anim->Play(CLOSED_HIT);
}

void Flower::Reset() {
    m_Anim->Play(CLOSED_IDLE);
    m_IsFiring = m_IsInsideRange = false;
    m_LoopClock = m_LoopDuration;
    // A routine left waiting could otherwise start the spawner or lift the invincibility after the
    // reset.
    StopAllRoutines();
    m_Spawner->Stop();
    m_EnemyControl->m_Invincible = true;
}

}  // namespace skarvel
