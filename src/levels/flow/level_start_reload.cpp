/*
 * Puts the rooms back to their starting state and loads the game scene again, after a death, a
 * game over or a request by the player. ReloadRoom first waits a moment and ends any pause, while
 * StartReload goes ahead at once; both meet in BeginLoadSequence. m_LoadSequenceStarted marks a
 * load under way: BeginLoadSequence does nothing without it, and new requests are refused while it
 * is set.
 */
#include "core/bus/messenger.h"
#include "core/pool/simple_pool.h"
#include "engine/base/log.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "levels/rooms/level.h"
#include "levels/rooms/reset.h"
#include "player/player.h"

namespace skarvel {
namespace {

constexpr float LEAD_IN_SECONDS = 0.1f;

}  // namespace

void LevelStart::ReloadOnRequest() {
    if (m_BoundForEnding) return;
    // A death, a journey or another load is already taking the hero somewhere; or the opening has yet to bring it.
    const bool inOpening = InIntro() && !m_IntroPlayed;
    if (inOpening || m_IsPlayerDead || m_LoadSequenceStarted || m_IsTransitioning || Hero()->m_IsTeleporting) {
        // A refused request still closes the pause panel, so that whatever is moving the hero can
        // go on.
        if (m_IsPaused) Resume();
        return;
    }
    // The room's pick-ups come back, so the hero must not keep them as well.
    Messenger<>::Broadcast("ClearTemp");
    m_ElixirUsed = true;
    ReloadRoom();
}

void LevelStart::ReloadRoom(float delaySeconds) {
    Log::Info("ReloadRoom");
    // Set before the wait, so that a second request within the lead-in is refused.
    m_LoadSequenceStarted = true;
    // Unscaled because a pause has stopped the clock, and a scaled wait would never end.
    FlowSequence().Unscaled().Wait(LEAD_IN_SECONDS).Call([this, delaySeconds] {
        Log::Info("BeginLoadSequence");
        // After a death the screen is covered already. From a pause the picture is still showing,
        // and EndPause does not hide the panel, so the events do both.
        if (m_IsPaused) {
            EndPause();
            for (const char* event : {"SlideUIOut", "HidePauseMenu", "TransitionIN"}) Messenger<>::Broadcast(event);
        }
        StartReload(delaySeconds);
    });
}

void LevelStart::StartReload(float delaySeconds) {
    m_LoadSequenceStarted = true;
    BeginLoadSequence(delaySeconds);
}

void LevelStart::BeginLoadSequence(float delaySeconds) {
    Log::Info("BEGINNING LOAD SEQUENCE...");
    if (!m_LoadSequenceStarted) return;
    if (m_Importer->m_TestMode) {
        ResetLevel(m_CurrentLevelObject, true, false);
    } else {
        // The hero comes back at the spawn, which may lie in another room than the one it died in.
        // In the checkpoint the current room is already the one ahead and must stay so.
        if (m_PlayerSpawn && !m_InCheckpoint) m_CurrentLevelObject = RoomOf(*m_PlayerSpawn);
        ResetCurrentGroup();
        m_StartingGroup = m_CurrentGroupID;
    }
    if (!m_InCheckpoint) DespawnPool();
    LoadGameScene(delaySeconds);
}

void LevelStart::ResetGroup(const std::string& groupId) {
    for (const Level* room : m_Importer->GetGroupLevels(groupId)) ResetLevel(&room->Owner(), true, false);
}

// A null room, or an object without a Level, is passed over, so callers need not check first.
void LevelStart::ResetLevel(Object* room, bool died, bool leftArea) {
    const Level* level = room ? room->Get<Level>() : nullptr;
    if (!level) return;
    for (Reset* reset : level->m_Resetable)
        if (reset) reset->TryReset(died, leftArea);
}

void LevelStart::DespawnPool(const std::vector<Ref<Object>>& kept) {
    for (Object* child : m_Pool->Children())
        if (std::find(kept.begin(), kept.end(), child) == kept.end()) SimplePool::Despawn(child);
}

}  // namespace skarvel
