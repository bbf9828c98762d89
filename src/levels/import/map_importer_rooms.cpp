/*
 * Turns level files into rooms: the text is read and checked, RoomBuilder builds the objects, and
 * the room is entered in m_LevelDict under its name. All the loaders here end in the LoadLevel
 * that takes an asset, so the entry and the hiding of the loading message happen in one place. A
 * missing or malformed file becomes a logged error, then an empty optional, then null, so callers
 * need only test the pointer.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/data/data_files.h"
#include "engine/scene/component_type.h"
#include "engine/scene/missing.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "levels/import/room_builder.h"
#include "levels/rooms/level.h"
#include "objects/checkpoint/checkpoint_room.h"

namespace skarvel {
namespace {

/// Far from every group, which start at the origin.
constexpr int CHECKPOINT_PLACE_CELLS = -100;

/// A group that the list does not hold would be built apart from every other, where no journey leads.
void CheckGroup(const LevelFile& file, const MapImporter& importer) {
    // Rooms without a group and those of the checkpoint group pass, as neither is expected in the
    // list.
    if (file.group.empty() || file.group == MapImporter::CHECKPOINT_GROUP || importer.GetProcessedGroup(file.group))
        return;
    // Thrown as Malformed so that ReadLevelFile catches and logs it just as it does a fault in
    // parsing.
    throw LevelFile::Malformed(fmt::format("the list of groups holds no group '{}'", file.group));
}

// Takes the text as an optional so that game and test files, which are read in different ways,
// share the same reports.
std::optional<LevelFile> ReadLevelFile(const std::optional<std::string>& xml, const LevelAsset& asset,
                                       const MapImporter& importer) {
    if (!xml) {
        Log::Error("Couldn't find level {}", asset.path);
        return std::nullopt;
    }
    try {
        LevelFile file = LevelFile::Parse(*xml, asset.name);
        CheckGroup(file, importer);
        return file;
    } catch (const LevelFile::Malformed& fault) {
        Log::Error("The level file {} is malformed: {}", asset.path, fault.what());
        return std::nullopt;
    }
}

std::optional<LevelFile> ReadGameLevel(const LevelAsset& asset, const MapImporter& importer) {
    return ReadLevelFile(DataFiles::Exists(asset.path) ? std::optional(DataFiles::Read(asset.path)) : std::nullopt,
                         asset, importer);
}

std::optional<LevelFile> ReadTestLevel(const std::string& fullPath, const MapImporter& importer) {
    std::optional<LevelFile> file = ReadLevelFile(ReadFile(fullPath), {"", fullPath}, importer);
    // Puts the test room at the origin, whatever place its file gives; the builder reads x and y
    // for both position and bounds.
    if (file) file->x = file->y = 0;
    return file;
}

}  // namespace

// In test mode the asset's file and name are both ignored: each call builds the test room and
// enters it as TEST_LEVEL.
Object* MapImporter::LoadLevel(const LevelAsset& asset, const std::string& worldId, bool active) {
    if (m_XMLFiles.empty()) return nullptr;
    const std::optional<LevelFile> file =
        m_TestMode ? ReadTestLevel(m_TestLevelPath, *this) : ReadGameLevel(asset, *this);
    if (!file) return nullptr;

    const std::string name = m_TestMode ? TEST_LEVEL : asset.name;
    Object& room = RoomBuilder(*this, name).Build(*file, worldId);
    // Assigns rather than inserts, so after a repeated load the name leads to the newest room.
    m_LevelDict[name] = &room;
    room.SetActive(active);
    LevelStart::ShowLoadingMessage() = false;
    return &room;
}

Object* MapImporter::LoadLevel(const std::string& levelName, bool active) {
    if (levelName.empty()) return nullptr;
    // Only files gathered in m_XMLFiles can be loaded by name, so the world that holds the room
    // has to be loaded first.
    const auto asset = std::ranges::find(m_XMLFiles, levelName, &LevelAsset::name);
    if (asset != m_XMLFiles.end()) return LoadLevel(*asset, "", active);
    Log::Error("Could not find selected level: {}", levelName);
    return nullptr;
}

// A room that is already known is shown again instead of being built twice.
Object* MapImporter::TryLoad(const LevelAsset& asset, const std::string& worldId) {
    Object* room = GetLevel(asset.name);
    if (!room) return LoadLevel(asset, worldId, true);
    room->SetActive(true);
    return room;
}

Object* MapImporter::LoadCheckpoint() {
    if (Object* known = GetLevel(m_BufferLevel.name)) return known;
    Object* room = LoadLevel(m_BufferLevel.name, true);
    if (!room) return nullptr;
    Level& level = MadeWith<Level>(*room);
    level.m_X = level.m_Y = CHECKPOINT_PLACE_CELLS;
    // The level's own place is in cells and the object's in world units: -100 cells at 16 units
    // each is -1600 on both axes.
    room->SetLocalPosition(Vec2::ONE * (CHECKPOINT_PLACE_CELLS * m_ScaleFactor));
    room->Add<CheckpointRoom>();
    return room;
}

// A room's run-time state cannot be copied as a template's fields can, so each one is imported afresh.
Object* MapImporter::LoadCheckpointAtEnd(const std::string& groupId, bool enabled) {
    Object* room = LoadLevel(m_BufferLevel.name, enabled);
    if (!room) return nullptr;
    Level& level = MadeWith<Level>(*room);
    level.m_Group = groupId;
    // Read before the room joins the group, or the room's own width would count towards the edge
    // it is placed at. If the group ends at cell 70, the room gets m_X 70 and, at 16 units to a
    // cell, a local x of 1120.
    level.m_X = GetRightMostPosFromGroup(groupId);
    room->SetParent(GetGroup(groupId, true));
    // Set after the change of parent, because the place is relative to the group. Only x is
    // replaced.
    room->SetLocalPosition({m_ScaleFactor * level.m_X, room->LocalPosition().y});
    return room;
}

Object* MapImporter::LoadTestLevel() {
    Log::Info("<color=red>------------ TEST MODE ----------- REMOVE IN FINAL ---------------</color>");
    return LoadLevel(LevelAsset{TEST_LEVEL}, "", true);
}

}  // namespace skarvel
