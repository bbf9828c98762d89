/*
 * Keeps the lasting progress: how far each group is completed, and the group and world where the
 * next game starts. The completion record is read from the save, changed and written back each
 * time, so no copy of it can go stale here. The start lives both in the save and in
 * m_StartingGroup and m_StartingWorld, and SaveNewStartLoc moves it on when a group is finished.
 * Group ids are checked against the importer, where a negative index means an unknown group.
 */
#include "core/achievements/achievements.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "core/tags.h"
#include "engine/base/log.h"
#include "frontend/settings/options_manager.h"
#include "levels/flow/level_start.h"
#include "levels/flow/progress_record.h"
#include "levels/import/map_importer.h"
#include "objects/inventory/inventory.h"

namespace skarvel {
namespace {

ProgressRecord LoadProgress(const MapImporter& importer) {
    return {importer, SaveManager::GetString(prefs::PROGRESS)};
}

void SaveProgress(const ProgressRecord& record) {
    SaveManager::SetString(prefs::PROGRESS, record.Text());
    SaveManager::Save();
}

}  // namespace

std::string LevelStart::SetupDefaultProgress() {
    const ProgressRecord record = LoadProgress(*m_Importer);
    // A difference means that the saved text did not survive being read and written again, so the
    // readable form replaces it. A missing key is just a new game and earns no warning.
    if (record.Text() != SaveManager::GetString(prefs::PROGRESS)) {
        if (SaveManager::HasKey(prefs::PROGRESS))
            Log::Warning("The saved progress is incomplete; keeping what can be read");
        SaveProgress(record);
    }
    return record.Text();
}

void LevelStart::RepairStartLocation() {
    // Without the key a game starts at the beginning, as a new one does.
    if (!SaveManager::HasKey(prefs::START_GROUP) || !GetFurthestLevelID().empty()) return;
    const std::string furthest = LoadProgress(*m_Importer).FurthestOpenGroup();
    Log::Warning("The saved start names no group; going on in {}", furthest);
    SaveManager::SetString(prefs::START_GROUP, furthest);
    // The world is derived from the group, so the two saved values cannot disagree.
    SaveManager::SetString(prefs::START_WORLD, m_Importer->GetWorldIDFromGroup(furthest));
}

// Goes through SetupDefaultProgress so that the text is mended before it is split. Commas part the
// entries and hyphens their fields: "A-1,B-0" gives {A, 1} and {B, 0}.
std::vector<std::vector<std::string>> LevelStart::ReadLevelProgress() {
    std::vector<std::vector<std::string>> entries;
    for (const std::string& entry : Split(SetupDefaultProgress(), ',')) entries.push_back(Split(entry, '-'));
    return entries;
}

void LevelStart::UpdateLevelCompletion(int value, const std::string& groupId) {
    ProgressRecord record = LoadProgress(*m_Importer);
    record.Raise(groupId, value);
    SaveProgress(record);
}

// Turns the gems left in the group into a completion value. A chest counts 5, so a group with one
// chest is at 0 and ALL_GEMS once five gems are taken off, but at 1 and GEMS_LEFT after four.
void LevelStart::CheckpointUnlocked(const std::string& groupId) {
    // Only a count of exactly none is a group emptied; a group that never counted any counts none.
    const int completion = GemsLeftInGroup(groupId) != 0 ? ProgressRecord::GEMS_LEFT : ProgressRecord::ALL_GEMS;
    Log::Info("LEVEL GROUP PROGRESS: {} {}", groupId, completion);
    UpdateLevelCompletion(completion, groupId);
}

void LevelStart::CheckForAllGems() {
    if (LoadProgress(*m_Importer).HasAllGems()) Achievements::Unlock("ALL_GEMS");
}

// More than a getter: it also makes the result the current group. The group set during this
// session goes before the saved one, and callers must handle an empty result, as LoadStartGroup
// does by taking the first group.
std::string LevelStart::GetStartingGroup() {
    return m_CurrentGroupID = m_StartingGroup.empty() ? SaveManager::GetString(prefs::START_GROUP) : m_StartingGroup;
}

std::string LevelStart::GetStartingWorld() const {
    return SaveManager::GetString(prefs::START_WORLD);
}

void LevelStart::SaveNewStartLoc(const std::string& finishedGroupId) {
    m_StartingGroup = m_Importer->GetNextGroup(finishedGroupId);
    // The start moves on for this session even when checkpoints are not to be saved; only the
    // world and the save stay as they were.
    if (!m_SaveCheckpointData) return;
    // Without a group to look up, the former world is kept.
    if (m_Importer->GetGroup(m_StartingGroup)) {
        m_StartingWorld = m_Importer->GetWorldIDFromGroup(m_StartingGroup);
        SaveManager::SetString(prefs::START_WORLD, m_StartingWorld);
    }
    SaveManager::SetString(prefs::START_GROUP, m_StartingGroup);
    SaveManager::Save();
}

// Gives 0 when the save names no known group, and otherwise the index less one, so index 4 gives
// 3.
int LevelStart::GetFurthestLevel() const {
    const int index = m_Importer->GetGroupIndex(GetFurthestLevelID());
    return index < 0 ? 0 : index - 1;
}

// A saved id that the importer does not know comes back empty, which is how RepairStartLocation
// recognises a start that needs mending.
std::string LevelStart::GetFurthestLevelID() const {
    const std::string saved = SaveManager::GetString(prefs::START_GROUP);
    return m_Importer->GetGroupIndex(saved) < 0 ? "" : saved;
}

int LevelStart::GetDistanceToFurthestLevel(const std::string& groupId) const {
    const std::string furthest = GetFurthestLevelID();
    const auto placeOf = [this](const std::string& id) { return std::max(m_Importer->GetGroupIndex(id), 0); };
    return placeOf(furthest) - (groupId == furthest ? 0 : placeOf(groupId));
}

void LevelStart::SetIntroPlayedForDemo() {
    m_IntroPlayed = true;
    SaveManager::SetInt(prefs::TUTORIAL_DONE, 1);
}

void LevelStart::ClearSaveData() {
    Log::Info("<color=red>GAME DATA CLEARED</color>");
    SaveManager::ClearPrefs();
    OptionsManager::Instance()->RestoreAll();
    m_Inventory->ClearData();
    SaveManager::ClearFile("Inventory.dat");
    // Has to follow ClearPrefs, which would otherwise wipe the fresh record as well.
    SetupDefaultProgress();
    m_ElixirBottles = 0;
    m_StartingGroup.clear();
    m_IntroPlayed = false;

    DespawnPool();
    // The pool object was emptied above and is spared by its tag, since later games go on using
    // it.
    for (Object* child : Owner().Children())
        if (!child->HasTag(tags::SPAWN_POOL)) child->Destroy();
    // Cleared along with the objects destroyed above, so that look-ups find nothing of the old
    // game.
    m_Importer->m_LevelDict.clear();
    m_Importer->m_LevelGroups.clear();
}

}  // namespace skarvel
