/*
 * Tracks whether the hero is in reach and raises events from it. At each check OnFrame either has
 * LookAt cast one ray or, when the hero is missing, dead or outside the awake room, has ForgetHero
 * clear the state. The room name it tests comes from TileSetup.
 */
#include "enemies/proximity_to_player.h"

#include "enemies/surroundings.h"
#include "engine/base/clock.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {

void ProximityToPlayer::Describe(Schema<ProximityToPlayer>& schema) {
    schema.Field("m_Distance", &ProximityToPlayer::m_Distance)
        .Field("m_UseLOS", &ProximityToPlayer::m_UseLOS)
        .Field("m_CastMask", &ProximityToPlayer::m_CastMask)
        .Field("m_HitMask", &ProximityToPlayer::m_HitMask)
        .Field("m_CastOffset", &ProximityToPlayer::m_CastOffset)
        .Field("m_CheckFrequency", &ProximityToPlayer::m_CheckFrequency)
        .Field("m_EnterEvent", &ProximityToPlayer::m_EnterEvent)
        .Field("m_ExitEvent", &ProximityToPlayer::m_ExitEvent)
        .Field("m_ResetEvent", &ProximityToPlayer::m_ResetEvent)
        .Method("TileSetup", &ProximityToPlayer::TileSetup)
        .MethodWith("SetCanFireEnter", &ProximityToPlayer::SetCanFireEnter);
}

void ProximityToPlayer::TileSetup() {
    m_LevelTag = RoomNameOf(Get<TileData>());
}

void ProximityToPlayer::OnFrame() {
    m_CheckClock -= Clock::Delta();
    // A frequency of 0 checks on each frame in which time passes.
    if (m_CheckClock >= 0) return;
    m_CheckClock = m_CheckFrequency;

    const Ref<Object> hero = FindHero();
    if (hero && !IsHeroDead() && IsAwakeIn(m_LevelTag))
        LookAt(hero->Position());
    else
        ForgetHero();
}

void ProximityToPlayer::LookAt(Vec2 heroPosition) {
    const Vec2 origin = Position() + m_CastOffset;
    // With m_CastMask the ray can stop at an obstacle before it gets to the hero; with m_HitMask
    // it passes through whatever is not on the hero's layers.
    const Hit hit = Physics::CastRay(origin, heroPosition - origin, m_Distance, m_UseLOS ? m_CastMask : m_HitMask);

    // Once the hero is in range, only a ray that reaches nothing at all loses it.
    if (bool(hit) == m_InRange) return;
    if (!hit || !m_HitMask.Has(hit.collider->GetLayer())) {
        m_ExitEvent.Invoke();
        m_InRange = false;
    } else if (m_CanFireEnter) {
        // While entering is held back m_InRange stays false too, so a later check can still raise
        // the event.
        m_EnterEvent.Invoke();
        m_InRange = true;
    }
}

void ProximityToPlayer::ForgetHero() {
    if (m_InRange) m_ResetEvent.Invoke();
    m_CanFireEnter = true;
    m_InRange = false;
}

}  // namespace skarvel
