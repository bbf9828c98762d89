/*
 * Collects level files into m_XMLFiles, builds the rooms of groups from their records and sets the
 * groups side by side. A group can be built at once or by a routine that spreads the work over
 * frames; each routine ends in FinishLoad, which raises the flag in LevelStart. ProcessXMLGroups
 * works in the other direction and derives the group records from the level files.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "engine/data/data_files.h"
#include "engine/render/graphics.h"
#include "engine/scene/missing.h"
#include "levels/flow/level_start.h"
#include "levels/import/level_file.h"
#include "levels/import/map_importer.h"
#include "levels/rooms/level_group.h"

namespace skarvel {

void MapImporter::LoadWorld(const std::string& worldId, bool additive) {
    if (!additive) m_XMLFiles.clear();
    std::vector<LevelAsset> files = LevelAsset::OfWorld(worldId);
    // The checkpoint room is added on each load because a load that is not additive has just
    // dropped it. The search below keeps a file that is already listed from being listed twice.
    files.push_back(m_BufferLevel);
    for (LevelAsset& file : files)
        if (std::ranges::find(m_XMLFiles, file) == m_XMLFiles.end()) m_XMLFiles.push_back(std::move(file));
    m_WorldLoaded = true;
}

void MapImporter::PreloadGroup(const std::string& groupId, const std::string& worldId, bool active) {
    const GroupRecord* group = GetProcessedGroup(groupId);
    if (!group) return;
    if (group->m_WorldID != worldId || !m_WorldLoaded) LoadWorld(worldId, true);
    LoadGroup(*group, active);
    Start(FinishLoadNextFrame());
}

void MapImporter::LoadGroup(const GroupRecord& group, bool active) {
    Log::Info("Loading group {}", group.m_GroupID);
    // A group is built while the picture is covered: what it hides need not stay in memory beside the new rooms.
    Graphics::ReleaseUnshownPages();
    // Drops the look-up entries, not the rooms themselves. TryLoad then finds no earlier room and
    // builds each one anew.
    m_LevelDict.clear();
    LevelStart::Instance()->m_GemsLeftPerGroup.clear();
    LoadRoomsOf(group);
    // Rooms create their group as they join it, so there is no group object if none of them was
    // built.
    if (Object* built = GetGroup(group.m_GroupID)) MadeWith<LevelGroup>(*built).Outline(*this);
    if (!active) ActivateGroup(group.m_GroupID, false);
}

void MapImporter::LoadGroup(const std::string& groupId, bool active) {
    Log::Info("Loading group {}", groupId);
    if (const GroupRecord* group = GetProcessedGroup(groupId)) LoadRoomsOf(*group);
    if (!active) ActivateGroup(groupId, false);
}

void MapImporter::LoadRoomsOf(const GroupRecord& group) {
    for (const LevelAsset& file : group.m_Xmls) TryLoad(file, group.m_WorldID);
}

void MapImporter::PreLoadWorld(const std::string& worldId) {
    LoadWorld(worldId, true);
    Start(LoadIncrementally());
}

Routine MapImporter::LoadIncrementally() {
    NameMap<Ref<Object>> everyRoom;
    // The loop holds its place in m_Groups across frames, so that list must not change until the
    // routine is done.
    for (const GroupRecord& group : m_LevelGroupAsset.m_Groups) {
        // Must come before LoadGroup, which clears m_LevelDict. With room A in the first group and
        // B in the second, A is set aside here before B is built, and the merge after the loop
        // brings both together.
        everyRoom.merge(m_LevelDict);
        LoadGroup(group, false);
        co_await NextFrame();
    }
    // Each group's load forgets the rooms before it, but the game may start in any of them.
    m_LevelDict.merge(everyRoom);
    // Needs every group's width, so it waits for the last one, and it precedes FinishLoad so that
    // the flag is not raised while groups still overlap.
    RepositionGroups();
    FinishLoad();
}

// Takes the id by value, since a coroutine can outlive the string its caller passed.
Routine MapImporter::LoadIncrementally(std::string groupId, bool active) {
    LoadGroup(groupId, active);
    co_await FinishLoadNextFrame();
}

Routine MapImporter::FinishLoadNextFrame() {
    co_await NextFrame();
    FinishLoad();
}

void MapImporter::FinishLoad() {
    LevelStart::Instance()->m_FinishedLoading = true;
}

// Turns widths in cells into world units. At 16 units to a cell, a first group 40 cells wide puts
// the second at 640, and 30 more cells put the third at 1120.
void MapImporter::RepositionGroups() {
    float x = 0;
    for (const std::string& groupId : m_GroupOrder) {
        Object* group = GetGroup(groupId);
        if (group) group->SetPosition({x, 0});
        x = group ? x + m_ScaleFactor * GetRightMostPosFromGroup(groupId) : 0;
    }
}

void MapImporter::ProcessXMLGroups() {
    Log::Info("<color=cyan>PROCESSING XML GROUPS..</color>");
    m_LevelGroupAsset = {};
    for (const std::string& worldId : m_Worlds) {
        // Replaces the file list for each world, so that the loop below pairs this world's id with
        // its own files only.
        LoadWorld(worldId, false);
        for (const LevelAsset& file : m_XMLFiles)
            if (file != m_BufferLevel) AddToGroupList(file, worldId);
        // Ids are compared as text, so "10" comes before "2".
        std::ranges::stable_sort(m_LevelGroupAsset.m_Groups, {}, &GroupRecord::m_GroupID);
    }
}

void MapImporter::AddToGroupList(const LevelAsset& asset, const std::string& worldId) {
    const std::string groupId = LevelFile::Parse(DataFiles::Read(asset.path), asset.name).group;
    if (groupId.empty()) return;
    if (Trim(groupId) != groupId)
        Log::Warning("<color=yellow>Group {} has white space in the group name!</color>", asset.name);
    auto& groups = m_LevelGroupAsset.m_Groups;
    const auto known = std::ranges::find(groups, groupId, &GroupRecord::m_GroupID);
    // The world id counts only when the group is first seen; later files with the same group id
    // join the existing record. Ids are not trimmed, so " 1" and "1" make two groups.
    GroupRecord& group = known != groups.end() ? *known : groups.emplace_back(groupId, worldId);
    group.m_Xmls.push_back(asset);
}

}  // namespace skarvel
