/*
 * Moves play between a group of rooms and the checkpoint room that follows it. GoToCheckpoint
 * banks the items, records the group left, puts the next group in its place or builds the same one
 * again, and waits there with spawn and camera set. From there GoToNext leads on, or OpenWayBack
 * brings back the group behind and GoToPrevious enters it; both finish in ArriveFromCheckpoint.
 * m_StartingGroup and m_CurrentGroupID are set together on each of these switches, as the room
 * look-ups read them.
 */
#include "core/achievements/achievements.h"
#include "core/bus/messenger.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/scene/missing.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "levels/rooms/level.h"
#include "levels/rooms/level_group.h"
#include "objects/checkpoint/teleporter.h"
#include "objects/inventory/inventory.h"
#include "player/camera/follow_cam.h"

namespace skarvel {
namespace {

const AnimatorState CLOSE_EMPTY_ANIM{"CloseEmpty"};

constexpr std::string_view LAST_GROUP_OF_FIRST_WORLD = "R1G7";
constexpr float MUSIC_FADE_SECONDS = 0.5f;

}  // namespace

void LevelStart::GoToCheckpoint(bool loadNext) {
    Messenger<>::Broadcast("TransitionOUT");
    m_Left1stRoom = false;
    m_InCheckpoint = true;

    // Copied by value, so the id stays usable whatever ReplaceGroupWith does to the room it was
    // read from.
    const std::string groupLeft = CurrentRoom()->m_Group;
    BankItemsAtCheckpoint(groupLeft);
    if (loadNext) CompleteGroup(groupLeft);

    // A group that was only backed out of is built again too, so that its key cards return.
    const std::string nextGroup = m_Importer->GetNextGroup(groupLeft);
    // Past the last group there is no next id, so even a finished group is built again and no new
    // start is saved.
    const bool goesOn = loadNext && !nextGroup.empty();
    ReplaceGroupWith(goesOn ? nextGroup : groupLeft, m_StartingWorld);
    // Wants the group left, not the one ahead, since it looks up the follower itself.
    if (goesOn) SaveNewStartLoc(groupLeft);
    WaitInCheckpoint(goesOn ? nextGroup : groupLeft);
}

void LevelStart::BankItemsAtCheckpoint(const std::string& groupId) {
    m_Inventory->SessionBankItems();
    DropGroupItems();
    Messenger<>::Broadcast("UpdateItemCountUI");
    Messenger<>::Broadcast("SlideUIIn");
    m_Inventory->PermBankItems(groupId);
}

void LevelStart::CompleteGroup(const std::string& groupId) {
    // The presence of the key decides, not its value, so the first group completed counts as the
    // tutorial. SetIntroPlayedForDemo sets the same key, after which this is skipped.
    if (!SaveManager::HasKey(prefs::TUTORIAL_DONE)) {
        SaveManager::SetInt(prefs::TUTORIAL_DONE, 1);
        Achievements::Unlock("FINISH_TUTORIAL");
        SaveManager::Save();
    }
    if (groupId == LAST_GROUP_OF_FIRST_WORLD && Achievements::GetFlag("started1st") && !Achievements::GetFlag("died"))
        Achievements::Unlock("FINISH_1ST_WORLD_WITHOUT_DYING");
    // The result has to be saved before the check for all gems, which reads the record back from
    // the save.
    CheckpointUnlocked(groupId);
    CheckForAllGems();
}

void LevelStart::WaitInCheckpoint(const std::string& groupAhead) {
    m_StartingGroup = m_CurrentGroupID = groupAhead;
    GetTeleporterInGroup(groupAhead);
    // The group ids must be set by now, as GetStartingLevel finds the room through
    // m_CurrentGroupID.
    SetCurrentRoom(GetStartingLevel());

    // m_InCheckpoint is already set, so the spawn is the checkpoint room's start, although the
    // current room belongs to the group ahead.
    UpdatePlayerSpawn();
    CameraRig()->RecalculateTargetBounds(m_PlayerSpawn->Position());
    CameraRig()->SetCam(m_PlayerSpawn->Position(), 0, false, 0, 0);
    // Comes before the broadcast, because the next upgrade's cost is worked out from the number of
    // bottles read here.
    RefreshElixir();
    Messenger<int>::Broadcast("ResetCheckpoint", NextUpgradeCost());

    m_Importer->ActivateGroup(groupAhead, true);
    ShowOnlyCurrentRoom();
}

void LevelStart::GoToNext() {
    m_NextWorldTeleporter->m_Anim->Play(CLOSE_EMPTY_ANIM);
    ArriveFromCheckpoint();
}

// Returns null and changes nothing when no group lies behind. Otherwise the room of that group's
// exit teleporter becomes the current one, which GoToPrevious relies on.
Ref<Teleporter> LevelStart::OpenWayBack() {
    const std::string groupBehind = m_Importer->GetPrevGroup(m_CurrentGroupID);
    if (groupBehind.empty()) return nullptr;
    ReplaceGroupWith(groupBehind, m_StartingWorld);
    m_StartingGroup = m_CurrentGroupID = groupBehind;
    m_LastWorldTeleporter = MadeWith<LevelGroup>(*m_Importer->GetGroup(groupBehind)).m_OUTTeleporter;
    SetCurrentRoom(RoomOf(m_LastWorldTeleporter->Owner()));
    m_Importer->ActivateGroup(groupBehind, true);
    ShowOnlyCurrentRoom();
    return m_LastWorldTeleporter;
}

void LevelStart::GoToPrevious() {
    // Keeps JustStartedLevel from matching the group's first room, so a death after coming back
    // costs a bottle even there.
    m_Left1stRoom = true;
    CurrentRoom()->SetNearestStart(m_LastWorldTeleporter->Owner());
    ArriveFromCheckpoint();
}

void LevelStart::ArriveFromCheckpoint() {
    m_LastLevelObject = nullptr;
    Messenger<>::Broadcast("TransitionOUT");
    PlayMusicForWorld(false, MUSIC_FADE_SECONDS);
    AnnounceCurrentRoom();
}

// Remembers the group's entry teleporter. A null result can mean that the same one was remembered
// already, not that the group has none.
Ref<Teleporter> LevelStart::GetTeleporterInGroup(const std::string& groupId) {
    const Ref<Teleporter> entry = MadeWith<LevelGroup>(*m_Importer->GetGroup(groupId, true)).m_INTeleporter;
    if (entry == m_NextWorldTeleporter) return nullptr;
    return m_NextWorldTeleporter = entry;
}

void LevelStart::GetNextTeleporter() {
    const std::string nextGroup = m_Importer->GetNextGroup(MadeWith<Level>(*m_LastLevelObject).m_Group);
    if (m_Importer->GetGroup(nextGroup)) GetTeleporterInGroup(nextGroup);
}

void LevelStart::LoadNextGroup() {
    m_Importer->PreloadGroup(m_Importer->GetNextGroup(MadeWith<Level>(*m_LastLevelObject).m_Group), m_StartingWorld,
                             true);
}

}  // namespace skarvel
