/*
 * Remembers where a tile was placed and returns it there, then fires the events bound to the kind
 * of reset. `TileSetup` has to run before the first reset, as it records the position that
 * `ResetPosition` restores.
 */
#include "levels/rooms/reset.h"

#include "engine/scene/schema.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {

void Reset::Describe(Schema<Reset>& schema) {
    schema.Field("m_ResetOnEnable", &Reset::m_ResetOnEnable)
        .Field("m_ResetEvent", &Reset::m_ResetEvent)
        .Field("m_LeaveEvent", &Reset::m_LeaveEvent)
        .Field("m_SharedEvent", &Reset::m_SharedEvent)
        .Field("m_CanReset", &Reset::m_CanReset)
        .Method("TileSetup", &Reset::TileSetup)
        .Method("ResetObject", &Reset::ResetObject)
        .Method("ResetPosition", &Reset::ResetPosition)
        .MethodWith("SetCanReset", &Reset::SetCanReset);
}

void Reset::OnEnable() {
    // `OnDisable` sets `m_ResetInitialised`, so the first enabling passes without a reset and
    // later ones count as both a death and a leaving.
    if (m_ResetOnEnable && m_ResetInitialised) TryReset(true, true);
}

void Reset::TileSetup() {
    m_StartingPos = Owner().LocalPosition();
    if (const TileData* tile = Get<TileData>()) m_LevelTag = tile->RoomName();
}

void Reset::TryReset(bool died, bool leftArea) {
    if (!m_CanReset) return;
    // Position and shared event come first, so the leave and death events act on a tile already
    // back in place.
    ResetObject();
    if (leftArea) LeaveReset();
    if (died) DeadReset();
}

void Reset::ResetObject() {
    ResetPosition();
    m_SharedEvent.Invoke();
}

void Reset::ResetPosition() {
    Owner().SetLocalPosition(m_StartingPos);
}

}  // namespace skarvel
