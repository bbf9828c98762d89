#include "levels/import/room_builder.h"

// What ties a room's tiles to each other and to the group.

namespace skarvel {

void RoomBuilder::Add(const LevelFile::Connection&) {}

void RoomBuilder::Add(const LevelFile::Path&) {}

}  // namespace skarvel
