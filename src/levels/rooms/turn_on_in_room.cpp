/*
 * Compares the tile's room with the current one and fires an event when the answer changes.
 * `PanStarted` can only enter; leaving waits for `RoomLocalityUpdate`, so the object keeps running
 * while the camera moves away.
 */
#include "levels/rooms/turn_on_in_room.h"

#include "core/bus/messenger.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {

void TurnOnInRoom::Describe(Schema<TurnOnInRoom>& schema) {
    schema.Field("m_TileData", &TurnOnInRoom::m_TileData)
        .Field("m_EnterRoomEvent", &TurnOnInRoom::m_EnterRoomEvent)
        .Field("m_ExitRoomEvent", &TurnOnInRoom::m_ExitRoomEvent);
}

void TurnOnInRoom::OnEnable() {
    Listen<"PanStarted">(this, &TurnOnInRoom::PanStarted);
    Listen<"RoomLocalityUpdate">(this, &TurnOnInRoom::CheckRoom);
}

void TurnOnInRoom::OnFirstFrame() {
    m_LevelName = m_TileData->RoomName();
    CheckRoom();
    m_Setup = true;
}

void TurnOnInRoom::CheckRoom() {
    const LevelStart* flow = LevelStart::Instance();
    if (!flow) return;
    if (flow->GetCurrentLevelName() == m_LevelName) return Enter();
    // Until `m_Setup` is set the exit event fires even though the room was never entered, which
    // puts an object outside the current room into its off state from the start.
    if (m_Setup && !m_InRoom) return;
    m_ExitRoomEvent.Invoke();
    m_InRoom = false;
}

void TurnOnInRoom::PanStarted(const std::string& roomName) {
    if (roomName == m_LevelName) Enter();
}

void TurnOnInRoom::Enter() {
    if (m_InRoom) return;
    m_EnterRoomEvent.Invoke();
    m_InRoom = true;
}

}  // namespace skarvel
