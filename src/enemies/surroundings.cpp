/*
 * Passes enemies' questions on to the level flow and its camera rig, or to the tile record handed
 * in. Without a flow, or without a record, the answer is null, false or an empty name.
 */
#include "enemies/surroundings.h"

#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "levels/rooms/tile_data.h"
#include "player/camera/follow_cam.h"

namespace skarvel {
namespace {

Ref<LevelStart> Flow() {
    return LevelStart::HasInstance() ? LevelStart::Instance() : nullptr;
}

Ref<FollowCam> CameraRig() {
    return Flow() ? Flow()->CameraRig() : nullptr;
}

}  // namespace

Ref<Object> FindHero() {
    return Flow() ? Flow()->m_Player : nullptr;
}

bool IsHeroDead() {
    return Flow() && Flow()->m_IsPlayerDead;
}

// Test mode is tried first, so the room name is not compared in it, and even an empty one counts
// as awake.
bool IsAwakeIn(std::string_view roomName) {
    return Flow() && (Flow()->m_Importer->m_TestMode || Flow()->GetCurrentLevelName() == roomName);
}

bool IsInCurrentRoom(const TileData* tile) {
    return tile && tile->IsInCurrentRoom();
}

std::string_view RoomNameOf(const TileData* tile) {
    return tile ? tile->RoomName() : std::string_view();
}

bool IsOnScreen(Vec2 point) {
    return CameraRig() && CameraRig()->IsOnScreen(point);
}

bool IsCameraPanning() {
    return CameraRig() && CameraRig()->Panning();
}

}  // namespace skarvel
