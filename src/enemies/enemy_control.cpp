/*
 * Keeps an enemy's hit points and its awake and dead flags, and fires events as they change. Every
 * frame OnFrame() decides from the room and the hero's distance whether to wake it or put it to
 * sleep. A blast leads from ExplodeResponse() to Die() through a delayed call, and m_IsDead then
 * holds back a second death until BirthHook() clears it.
 */
#include "enemies/enemy_control.h"

#include "core/managers/coroutine_manager.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sounds.h"
#include "enemies/surroundings.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {
namespace {

constexpr float BOUNCE_VOLUME = 0.8f;

}  // namespace

void EnemyControl::Describe(Schema<EnemyControl>& schema) {
    schema.Field("m_StartingHP", &EnemyControl::m_StartingHP)
        .Field("m_Invincible", &EnemyControl::m_Invincible)
        .Field("m_PlayBombSoundWhenInvincible", &EnemyControl::m_PlayBombSoundWhenInvincible)
        .Field("m_ProxyEnter", &EnemyControl::m_ProxyEnter)
        .Field("m_ProxyExit", &EnemyControl::m_ProxyExit)
        .Field("m_Proximity", &EnemyControl::m_Proximity)
        .Field("m_DeathDelay", &EnemyControl::m_DeathDelay)
        .Field("m_ActivatedEvent", &EnemyControl::m_ActivatedEvent)
        .Field("m_DeactivatedEvent", &EnemyControl::m_DeactivatedEvent)
        .Field("m_BirthEvent", &EnemyControl::m_BirthEvent)
        .Field("m_DeathEvent", &EnemyControl::m_DeathEvent)
        .Field("m_HPReducedEvent", &EnemyControl::m_HPReducedEvent)
        .Method("TileSetup", &EnemyControl::TileSetup)
        .MethodWith("ExplodeResponse", &EnemyControl::ExplodeResponse)
        .Method("Die", &EnemyControl::Die)
        .Method("ResetHP", &EnemyControl::ResetHP)
        .MethodWith("SetInvincible", &EnemyControl::SetInvincible)
        .Method("HPReducedHook", &EnemyControl::HPReducedHook)
        .Method("BirthHook", &EnemyControl::BirthHook)
        .Method("DeathHook", &EnemyControl::DeathHook)
        .Method("DeactivateHook", &EnemyControl::DeactivateHook)
        .Method("ActivateHook", &EnemyControl::ActivateHook);
}

void EnemyControl::TileSetup() {
    ResetHP();
    m_DeactivatedEvent.Invoke();
    m_LevelTag = RoomNameOf(Get<TileData>());
}

void EnemyControl::OnFrame() {
    const Ref<Object> hero = FindHero();
    // Without a living hero the state is frozen: an awake enemy stays awake even if the room
    // changes.
    if (!hero || IsHeroDead()) return;

    const bool inRoom = IsAwakeIn(m_LevelTag);
    // Squares are compared: with m_Proximity at 50, a hero 40 away is in range, as 1600 < 2500.
    // The comparison is strict, so the default of 0 puts nobody in range.
    const bool inRange = DistanceSquared(hero->Position(), Position()) < m_Proximity * m_Proximity;
    if (inRoom && !m_Activated && (inRange || !m_ProxyEnter)) {
        m_ActivatedEvent.Invoke();
        m_Activated = true;
    } else if (!inRoom && m_Activated && !(inRange && m_ProxyExit)) {
        m_DeactivatedEvent.Invoke();
        m_Activated = false;
    }
}

void EnemyControl::ExplodeResponse(Vec2 origin) {
    if (!m_Activated) return;

    // With m_StartingHP at 2, the first blast leaves 1 and fires m_HPReducedEvent; the second
    // leaves 0 and goes on to the delayed death.
    if (!m_Invincible)
        --m_CurrentHP;
    else if (m_PlayBombSoundWhenInvincible && !m_IsDead)
        SoundManager::Instance()->PlaySound(sounds::BOMB_ENEMY_BOUNCE, BOUNCE_VOLUME);
    m_ExplodeOrigin = origin;

    if (m_CurrentHP > 0 || m_IsDead) {
        m_HPReducedEvent.Invoke();
        return;
    }
    // The enemy may be gone when the delay ends, so the call holds a Ref and tests it. Another
    // blast during the delay schedules one more call, which Die() ignores once m_IsDead is set.
    const auto die = [enemy = Ref(this)] {
        if (enemy) enemy->Die();
    };
    CoroutineManager::Instance()->DelayAction(die, m_DeathDelay);
}

void EnemyControl::Die() {
    if (m_IsDead) return;
    m_IsDead = true;
    m_DeathEvent.Invoke();
}

void EnemyControl::BirthHook() {
    // The flags and hit points are restored before the event, so its handlers find a living enemy.
    m_Activated = false;
    m_IsDead = false;
    ResetHP();
    m_BirthEvent.Invoke();
}

void EnemyControl::DeathHook() {
    m_Activated = false;
    m_DeathEvent.Invoke();
}

void EnemyControl::DeactivateHook() {
    m_Activated = false;
    m_DeactivatedEvent.Invoke();
}

void EnemyControl::TurnAroundCheck(bool goingRight, Vec2 origin, Vec2 size, float distance, LayerMask layerMask,
                                   const std::function<void()>& turnAction) {
    const auto isBlocked = [&](Vec2 way) { return bool(Physics::CastBox(origin, size, way, distance, layerMask)); };
    const Vec2 ahead = goingRight ? Vec2::RIGHT : Vec2::LEFT;
    // Blocked on both sides means no turn, so an enemy in a tight gap does not flip on each call.
    if (turnAction && isBlocked(ahead) && !isBlocked(-ahead)) turnAction();
}

}  // namespace skarvel
