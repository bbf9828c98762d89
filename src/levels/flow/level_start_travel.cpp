#include "core/achievements/achievements.h"
#include "core/bus/messenger.h"
#include "core/managers/coroutine_manager.h"
#include "core/pool/simple_pool.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/large_blocks.h"
#include "engine/base/log.h"
#include "engine/base/pooled.h"
#include "engine/render/graphics.h"
#include "engine/tween/tweens.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "levels/rooms/level.h"
#include "objects/checkpoint/checkpoint.h"
#include "objects/checkpoint/checkpoint_room.h"
#include "objects/inventory/inventory.h"
#include "player/camera/follow_cam.h"
#include "player/camera/level_frame.h"
#include "player/camera/punch_aberation.h"
#include "player/player.h"

namespace skarvel {
namespace {

constexpr float JUMP_FADE_SECONDS = 0.5f;
constexpr float JUMP_COVER_SECONDS = 1.4f;
constexpr float JUMP_SETTLE_SECONDS = 0.1f;

}  // namespace

void LevelStart::GotoNextLevel() {
    Log::Info("<color=green>GO TO NEXT LEVEL, CURRENT OBJ:{}</color>", GetCurrentLevelName());
    Object* entered = GetOverlappingLevel();
    if (m_LastLevelObject == m_CurrentLevelObject)
        return Log::Warning("<color=red>Fired GoToNext more than once - early exit</color>");
    // The hero has dropped back while the view moved. Counting its room as left would block every later change.
    if (entered == m_CurrentLevelObject) return EnterRoom(*entered);

    LeaveCurrentRoom();
    if (!entered) return;
    PlayAddedMusic(entered);
    if (m_InCheckpoint) return;
    m_Inventory->SessionBankItems();
    EnterRoom(*entered);
}

void LevelStart::LeaveCurrentRoom() {
    m_Left1stRoom = true;
    CurrentRoom()->SetNearestStart(*m_Player);
    UpdatePlayerSpawn();
    m_LastLevelObject = m_CurrentLevelObject;
    if (m_InCheckpoint) return;
    // A hero that has stacked out of the room stands on its stack until it finds a floor in the new one.
    const Ref<Player> hero = Hero();
    std::vector<Ref<Object>> stack = hero ? hero->StackUnderFeet() : std::vector<Ref<Object>>{};
    DespawnPool(stack);
    if (hero) hero->CarryStack(std::move(stack));
    ResetLevel(m_CurrentLevelObject, false, true);
}

void LevelStart::EnterRoom(Object& room) {
    SetCurrentRoom(&room);
    LevelFrame& frame = *LevelFrame::Instance();
    frame.SetLevel(*CurrentRoom(), false);
    frame.FadeIn();
    CurrentRoom()->SetNearestStart(*m_Player);
    CurrentRoom()->StartSpikeShine();
    UpdatePlayerSpawn();
    AnnounceCurrentRoom();
}

void LevelStart::JumpToLevel(const std::string& groupId, const std::string& worldId) {
    if (m_IsTransitioning || m_BoundForEnding) return;
    Tweens::KillAll();
    AbandonFlow();
    m_LoadSequenceStarted = true;
    ShowLoadingMessage() = true;
    if (PunchAberation* punch = PunchAberation::Main()) punch->Reset();
    Messenger<>::Announce("ExitLevel");
    m_InCheckpoint = false;

    for (const char* event : {"SlideUIOut", "HidePauseMenu", "TransitionIN"}) Messenger<>::Broadcast(event);
    CameraRig()->SetFollowing(false);
    m_LocalSoundManager->TweenAllMusic(0, JUMP_FADE_SECONDS, false);
    FlowSequence().Unscaled().Wait(JUMP_COVER_SECONDS).Call([this, groupId, worldId] { FinishJump(groupId, worldId); });
}

void LevelStart::FinishJump(const std::string& groupId, const std::string& worldId) {
    DropGroupItems();
    m_Inventory->ClearTempItems();
    m_Inventory->ClearSessionItems();
    SimplePool::Despawn(m_Player);
    ReplaceGroupWith(groupId, worldId);
    m_Left1stRoom = false;
    if (m_CheckpointRoom) m_CheckpointRoom->m_CheckpointIdol->m_EnvironmentObj->SetActive(false);

    m_StartingGroup = m_CurrentGroupID = groupId;
    SaveManager::SetString(prefs::START_GROUP, groupId);
    SaveManager::Save();
    GetTeleporterInGroup(groupId);
    SetCurrentRoom(GetStartingLevel());
    m_LastLevelObject = m_PlayerSpawn = nullptr;
    RefreshElixir();
    Achievements::SetFlag("started1st", groupId == MapImporter::FIRST_GROUP);
    Log::Info("Jumping to level: {}", groupId);

    EndPause();
    // The music that was faded out may be another world's, or a boss's.
    m_LocalSoundManager->WipeChannels();
    CoroutineManager::Instance()->DelayAction([] { Instance()->BeginLoadSequence(RESTART_DELAY_SECONDS); },
                                              JUMP_SETTLE_SECONDS);
}

void LevelStart::DropGroupItems() {
    m_Inventory->ClearItem(KEY_CARD);
    m_Inventory->ClearItem(ELIXIR);
}

void LevelStart::ReplaceGroupWith(const std::string& groupId, const std::string& worldId) {
    DespawnPool();
    ResetCurrentGroup();
    SimplePool::DestroyPool(*m_Pool);
    // Freed at once, the old group's memory serves the new one, so that the frame that builds a group holds only one.
    // The slabs that it emptied go back too, so that the new group's blocks of other sizes can take their memory.
    RemoveOldLevels(false, &Object::DestroyAndFree);
    GiveBackEmptySlabs();
    m_Importer->PreloadGroup(groupId, worldId, false);
    m_Importer->FinishLoad();
    Graphics::NoteNewScenery();
}

void LevelStart::DestroyOldLevels(bool destroyCheckpoint) {
    RemoveOldLevels(destroyCheckpoint, &Object::Destroy);
}

void LevelStart::RemoveOldLevels(bool destroyCheckpoint, void (Object::*destroy)()) {
    auto& groups = m_Importer->m_LevelGroups;
    for (std::size_t index = groups.size(); index-- > 0;) {
        Object* group = groups[index];
        if (group && !destroyCheckpoint && group->Name() == MapImporter::CHECKPOINT_GROUP) continue;
        groups.erase(groups.begin() + index);
        if (group) (group->*destroy)();
    }
    Start(GiveBackMemoryOnceFreed());
}

Routine LevelStart::GiveBackMemoryOnceFreed() {
    // What is destroyed is freed as the frame ends. Giving it back a frame later leaves the frame that builds the next
    // group no slower.
    co_await NextFrame();
    GiveBackEmptySlabs();
    GiveFreePagesBack();
}

}  // namespace skarvel
