/*
 * Finds a tile's room through `m_LevelRef`; a tile without one is never in the current room.
 */
#include "levels/rooms/tile_data.h"

#include "levels/flow/level_start.h"
#include "levels/rooms/level.h"

namespace skarvel {

void TileData::Describe(Schema<TileData>& schema) {
    schema.Field("m_Merge", &TileData::m_Merge);
}

const std::string& TileData::RoomName() const {
    // Static, because the returned reference must outlive the call.
    static const std::string none;
    return m_LevelRef ? m_LevelRef->Name() : none;
}

bool TileData::IsInCurrentRoom() const {
    return m_LevelRef && RoomName() == LevelStart::Instance()->GetCurrentLevelName();
}

}  // namespace skarvel
