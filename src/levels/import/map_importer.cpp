/*
 * Sets up the importer and answers questions about the order of groups and rooms. OnCreate loads
 * the group list, the tile catalogue and the auto tiles, then flattens the group list into
 * m_GroupOrder and m_LevelOrder, which the index and neighbour look-ups search from front to back.
 * Built objects are found elsewhere: groups in m_LevelGroups and rooms in m_LevelDict, both of
 * which change as rooms are built.
 */
#include "levels/import/map_importer.h"

#include <algorithm>

#include "core/utils/utils.h"
#include "engine/base/log.h"
#include "engine/data/data_files.h"
#include "engine/scene/component_type.h"
#include "engine/scene/missing.h"
#include "levels/rooms/level.h"
#include "levels/rooms/level_group.h"

namespace skarvel {
namespace {

constexpr std::string_view CHECKPOINT_LEVEL = "CHECKPOINT";

// The first equal entry wins, so a name listed twice reports its earlier place.
int IndexIn(const std::vector<std::string>& list, std::string_view name) {
    const auto match = std::ranges::find(list, name);
    return match == list.end() ? -1 : static_cast<int>(match - list.begin());
}

// An index off either end, -1 included, gives the empty text, so callers can step to a neighbour
// without a range check of their own.
std::string ElementOrEmpty(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : "";
}

LevelAsset FindCheckpointFile() {
    for (const LevelAsset& asset : LevelAsset::OfWorld(""))
        if (asset.name == CHECKPOINT_LEVEL) return asset;
    // With no such file listed, the asset still carries the name, so a later search of m_XMLFiles
    // for m_BufferLevel.name finds an entry.
    return {std::string(CHECKPOINT_LEVEL)};
}

}  // namespace

void MapImporter::Describe(Schema<MapImporter>& schema) {
    schema.Field("m_TestMode", &MapImporter::m_TestMode)
        .Field("m_DemoMode", &MapImporter::m_DemoMode)
        .Field("m_AllLevelsUnlocked", &MapImporter::m_AllLevelsUnlocked)
        .Field("m_ScaleFactor", &MapImporter::m_ScaleFactor)
        .Field("m_PathLayerTag", &MapImporter::m_PathLayerTag)
        .Field("m_Worlds", &MapImporter::m_Worlds)
        .Field("m_AutoStampPrefab", &MapImporter::m_AutoStampPrefab)
        .Field("m_AutoSolidTile", &MapImporter::m_AutoSolidTile)
        .Field("m_MaterialForMask", &MapImporter::m_MaterialForMask)
        .Checked(&MapImporter::CheckAutoTiles);
}

// Pairs each template with its field name so that a failure can be tied to that field's place in
// the map. CreateAutoTile dereferences the children it looks up without a test and relies on this
// check.
void MapImporter::CheckAutoTiles(const DataNode& map) const {
    for (const auto& [field, source] :
         {std::pair{"m_AutoStampPrefab", &m_AutoStampPrefab}, std::pair{"m_AutoSolidTile", &m_AutoSolidTile}})
        source->CheckHolds(map.PlaceOf(field), AUTO_TILE_SHADE);
}

void MapImporter::OnCreate() {
    m_LevelGroupAsset = XMLGroup::Load();
    m_BufferLevel = FindCheckpointFile();
    // Keeps m_XMLFiles from being empty, which LoadLevel requires, and lets the checkpoint room be
    // found by name before a world is loaded.
    m_XMLFiles = {m_BufferLevel};
    m_TestLevelPath = DataFiles::ProjectFolder() + "/data/Resources/test.xml";
    ConstructLevelGroupOrdering();

    m_TileDataAsset = TileCatalogue::Load();
    ProcessTileData();
    m_AutoTileGroups = LoadAutoTileGroups();
    m_AutoTiles = IndexAutoTiles(m_AutoTileGroups);
}

// Appends without clearing, so a second call would double both lists. Rooms are numbered straight
// through the groups: after a group of 3 rooms, the next group's first room has index 3, the same
// number that GroupStartCount gives for that group.
void MapImporter::ConstructLevelGroupOrdering() {
    for (const GroupRecord& group : m_LevelGroupAsset.m_Groups) {
        m_GroupOrder.push_back(group.m_GroupID);
        for (const LevelAsset& level : group.m_Xmls) m_LevelOrder.push_back(level.name);
    }
}

// The pointer leads into m_Groups itself and is good only until that list is rebuilt or grows.
const MapImporter::GroupRecord* MapImporter::GetProcessedGroup(std::string_view groupId) const {
    const auto& groups = m_LevelGroupAsset.m_Groups;
    const auto match = std::ranges::find(groups, groupId, &GroupRecord::m_GroupID);
    return match == groups.end() ? nullptr : &*match;
}

Ref<Object> MapImporter::GetGroup(const std::string& groupId, bool create) {
    for (Object* group : m_LevelGroups)
        if (group && group->Name() == groupId) return group;
    if (!create) return nullptr;
    // The LevelGroup added below is what the loading and room-building code expects to find on a
    // group object.
    Object& group = Object::Create(groupId, &Owner());
    group.Add<LevelGroup>();
    return m_LevelGroups.emplace_back(&group);
}

Ref<Object> MapImporter::GetLevel(std::string_view levelName) const {
    const auto entry = m_LevelDict.find(levelName);
    return entry == m_LevelDict.end() ? nullptr : entry->second;
}

std::vector<Ref<Level>> MapImporter::GetGroupLevels(const std::string& groupId) {
    const Object* group = GetGroup(groupId);
    return group ? Utils::GetComponentsOnlyInChildren<Level>(*group) : std::vector<Ref<Level>>{};
}

// Measured in cells from the group's origin: rooms at 0 with width 40 and at 40 with width 30 give
// 70. Starting from 0 means that a group without rooms gives 0.
int MapImporter::GetRightMostPosFromGroup(const std::string& groupId) {
    int rightMost = 0;
    for (const Level* room : GetGroupLevels(groupId)) rightMost = std::max(rightMost, room->m_X + room->m_Width);
    return rightMost;
}

// Counts the rooms of the groups before this one: with groups of 4, 3 and 5 rooms, the third
// starts at 7. An unknown id never stops the loop and gives the total, 12.
int MapImporter::GroupStartCount(std::string_view groupId) const {
    int count = 0;
    for (const GroupRecord& group : m_LevelGroupAsset.m_Groups) {
        if (group.m_GroupID == groupId) break;
        count += static_cast<int>(group.m_Xmls.size());
    }
    return count;
}

int MapImporter::GetGroupIndex(std::string_view groupId) const {
    return IndexIn(m_GroupOrder, groupId);
}

std::string MapImporter::GetNextGroup(std::string_view groupId) const {
    const int index = GetGroupIndex(groupId);
    // Without the test, an unknown group's -1 would become 0 and name the first group as its
    // successor.
    return index < 0 ? "" : ElementOrEmpty(m_GroupOrder, index + 1);
}

std::string MapImporter::GetPrevGroup(std::string_view groupId) const {
    // No test is needed here: the first group leads to -1 and an unknown one to -2, and both give
    // the empty text.
    return ElementOrEmpty(m_GroupOrder, GetGroupIndex(groupId) - 1);
}

std::string MapImporter::GetWorldIDFromGroup(std::string_view groupId) const {
    if (const GroupRecord* group = GetProcessedGroup(groupId)) return group->m_WorldID;
    Log::Warning("No world for group id: {}", groupId);
    return "";
}

int MapImporter::GetWorldIndex(std::string_view worldId) const {
    return IndexIn(m_Worlds, worldId);
}

int MapImporter::GetLevelIndex(std::string_view levelName) const {
    return IndexIn(m_LevelOrder, levelName);
}

std::string MapImporter::GetLevelName(int index) const {
    // In test mode the index is ignored, even one out of range.
    return m_TestMode ? TEST_LEVEL : ElementOrEmpty(m_LevelOrder, index);
}

void MapImporter::ActivateGroup(const std::string& groupId, bool active) {
    ActivateGroup(GetGroup(groupId), active);
}

// Null is accepted, so the result of a look-up can be passed straight in.
void MapImporter::ActivateGroup(Object* group, bool active) {
    if (group) group->SetActive(active);
}

void MapImporter::DeactivateLevelBasedCullingObjectsInGroup(const std::string& groupId) {
    if (!GetGroup(groupId)) return;
    for (const auto& [name, room] : m_LevelDict)
        if (room) MadeWith<Level>(*room).ActivateLevelBasedCullingObjects(false);
}

}  // namespace skarvel
