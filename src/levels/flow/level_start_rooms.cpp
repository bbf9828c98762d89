/*
 * Keeps track of the current room and finds rooms by name, by point or by a tile placed in them.
 * SetCurrentRoom stores the room and its name together and has to come before AnnounceCurrentRoom,
 * which sends the stored name. The importer holds the rooms and groups, and look-ups by name
 * answer an unknown room with zero, null or an empty list. The current room's width and height, by
 * contrast, can be asked for only when there is one.
 */
#include "core/bus/messenger.h"
#include "core/physics_layers.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/missing.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "levels/rooms/level.h"
#include "levels/rooms/level_group.h"
#include "levels/rooms/tile_data.h"
#include "objects/checkpoint/checkpoint_room.h"
#include "objects/checkpoint/teleporter.h"
#include "player/camera/follow_cam.h"

namespace skarvel {
namespace {

// The collider found on the bounds layer belongs to the room object itself. A point outside all
// bounds gives null.
Ref<Object> RoomAt(Vec2 point) {
    const Collider* bounds = Physics::OverlapPoint(point, {layers::LEVEL_BOUNDS});
    return bounds ? &bounds->Owner() : nullptr;
}

}  // namespace

// Null when no room is current or when the object carries no Level, so callers that may run
// between rooms must check.
Ref<Level> LevelStart::CurrentRoom() const {
    return m_CurrentLevelObject ? m_CurrentLevelObject->Get<Level>() : nullptr;
}

const std::string& LevelStart::GetCurrentLevelName() const {
    // The function returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    return m_CurrentLevelObject ? m_CurrentLevelObject->Name() : none;
}

Vec2 LevelStart::GetLevelPos(const std::string& roomName) const {
    // The starting room is answered from m_StartOffset without asking the importer. An unknown
    // room gives zero, which cannot be told from a room at the origin.
    if (roomName == m_StartingLevel) return m_StartOffset;
    const Object* room = m_Importer->GetLevel(roomName);
    return room ? room->LocalPosition() : Vec2::ZERO;
}

int LevelStart::GetCurrentLevelWidth() const {
    return CurrentRoom()->m_Width;
}

int LevelStart::GetCurrentLevelHeight() const {
    return CurrentRoom()->m_Height;
}

int LevelStart::GetLevelWidth(const std::string& roomName) const {
    const Level* room = FindRoom(roomName);
    return room ? room->m_Width : 0;
}

int LevelStart::GetLevelHeight(const std::string& roomName) const {
    const Level* room = FindRoom(roomName);
    return room ? room->m_Height : 0;
}

const Level* LevelStart::FindRoom(const std::string& roomName) const {
    if (const Object* room = m_Importer->GetLevel(roomName)) return &MadeWith<Level>(*room);
    Log::Warning("Could not find level {}", roomName);
    return nullptr;
}

Ref<Object> LevelStart::GetOverlappingLevel(Vec2 point) const {
    // Test mode plays a single room, so the point makes no difference there.
    return m_Importer->m_TestMode ? m_CurrentLevelObject : RoomAt(point);
}

// Judged as the view judges the hero's exits, so that the room changes once the view has lost the hero, and not before.
Ref<Object> LevelStart::GetOverlappingLevel() const {
    const Ref<FollowCam> camera = CameraRig();
    return RoomAt(camera ? camera->JudgedPoint(m_Player->Position()) : m_Player->Position());
}

float LevelStart::GetScaleFactor() const {
    return m_Importer->m_ScaleFactor;
}

std::vector<Ref<Object>> LevelStart::GetLinks(const std::string& roomName) const {
    std::vector<Ref<Object>> rooms;
    const Level* room = FindRoom(roomName);
    if (!room) return rooms;
    // Links are kept as names. Those the importer has no room for are left out, so the result can
    // be shorter than the list of links.
    for (const std::string& name : room->m_LevelLinks)
        if (Object* linked = m_Importer->GetLevel(name)) rooms.push_back(linked);
    return rooms;
}

std::string LevelStart::GetCurrentWorld() const {
    if (const Object* group = m_Importer->GetGroup(m_CurrentGroupID)) return MadeWith<LevelGroup>(*group).m_World;
    Log::Warning("Group isnt in a world..?");
    return "";
}

Ref<Object> LevelStart::GetCurrentLevelSpawn() const {
    // In the checkpoint m_CurrentLevelObject is already a room of the group ahead, so the
    // checkpoint room has to be asked for its start instead.
    const Level* room = m_InCheckpoint ? (m_CheckpointRoom ? m_CheckpointRoom->Get<Level>() : nullptr) : CurrentRoom();
    return Found(room, *this, m_InCheckpoint ? "the checkpoint room" : "a current room") ? room->m_PlayerStart
                                                                                         : nullptr;
}

void LevelStart::UpdatePlayerSpawn() {
    // A room without a start leaves the former spawn in place instead of clearing it.
    if (Object* spawn = GetCurrentLevelSpawn()) m_PlayerSpawn = spawn;
}

// The first group, which an empty id also stands for, begins in m_StartingLevel; any other begins
// in the room that holds its entry teleporter. Null when the group is not there or has no such
// teleporter.
Ref<Object> LevelStart::GetStartingLevel() const {
    Log::Info("STARTING GROUP:{}", m_CurrentGroupID);
    if (m_CurrentGroupID.empty() || m_CurrentGroupID == MapImporter::FIRST_GROUP)
        return m_Importer->GetLevel(m_StartingLevel);
    const Object* group = m_Importer->GetGroup(m_CurrentGroupID);
    const Teleporter* entry = group ? MadeWith<LevelGroup>(*group).m_INTeleporter : nullptr;
    return entry ? RoomOf(entry->Owner()) : nullptr;
}

// A tile knows its room through the level reference in its TileData; without either the result is
// null.
Object* LevelStart::RoomOf(const Object& tile) const {
    const TileData* placed = Found(tile.Get<TileData>(), *this, "the room of " + tile.Path());
    return placed && placed->m_LevelRef ? &placed->m_LevelRef->Owner() : nullptr;
}

void LevelStart::SetCurrentRoom(Object* room) {
    m_CurrentLevelObject = room;
    // With a null room the name becomes empty, so the two members stay in step.
    m_CurrentLevel = GetCurrentLevelName();
}

void LevelStart::AnnounceCurrentRoom() {
    Messenger<>::Announce("RoomLocalityUpdate");
    Messenger<std::string>::Announce("LevelUpdated", m_CurrentLevel);
    Messenger<>::Announce("TriggerTutorial");
}

void LevelStart::ShowOnlyCurrentRoom() {
    // The whole group is switched off first and the current room on afterwards; the other way
    // round the current room would go dark too. GetStartingGroup also sets m_CurrentGroupID.
    m_Importer->DeactivateLevelBasedCullingObjectsInGroup(GetStartingGroup());
    CurrentRoom()->ActivateLevelBasedCullingObjects(true);
}

}  // namespace skarvel
