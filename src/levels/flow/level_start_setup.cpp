#include <algorithm>
#include <vector>

#include "core/bus/messenger.h"
#include "core/pool/simple_pool.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "core/scene_names.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/missing.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "levels/rooms/level.h"
#include "player/camera/follow_cam.h"
#include "player/camera/screen_effect.h"
#include "player/camera/screen_wipe.h"
#include "player/player.h"

namespace skarvel {
namespace {

constexpr float REVEAL_DELAY_SECONDS = 0.5f;
constexpr float BRIGHTEN_SECONDS = 3;
constexpr float MUSIC_FADE_SECONDS = 0.5f;
/// From the intro room's start to where its opening clip leaves the hero.
constexpr Vec2 INTRO_SPAWN_SHIFT{8, 0};

}  // namespace

void LevelStart::InitInGame() {
    Log::Info("InitInGame");
    Scenes::SetActive(scenes::IN_GAME);
    // The pause menu went with the last scene, and whatever was timed belonged to the last life.
    AbandonFlow();
    EndPause();
    if (SaveManager::HasKey(prefs::TUTORIAL_DONE)) m_IntroPlayed = true;
    m_SecretRoomsEntered.clear();
    // A pan that ended after the death has named a room again; starting in that one would block every room change.
    m_LastLevelObject = nullptr;
    const Camera* camera = m_Camera ? nullptr : Found(Camera::Main(), *this, "a main camera in its rig");
    if (camera) m_Camera = camera->Owner().Parent();

    ChooseStartRoom();
    FadeSceneIn();
    SpawnPlayer();
    StartMusicOrIntro();
    AimCamera();
    m_Initialised = true;

    if (m_ElixirUsed)
        Hero()->Respawn();
    else if (!InIntro())
        Messenger<>::Broadcast("ResetInput");
    // A revival and the opening hand the controls over themselves.
    if (!m_ElixirUsed && !IsOpeningDue()) {
        Hero()->DisableInput();
        StopRoutine(m_HandOver);
        m_HandOver = Start(HandOverOnceShown(Hero()));
    }
    if (!InIntro()) Messenger<>::Broadcast("SlideUIIn");
    Messenger<>::Broadcast("UpdateItemCountUI");
    ShowOnlyCurrentRoom();
    AnnounceCurrentRoom();
}

void LevelStart::ChooseStartRoom() {
    const bool isTest = m_Importer->m_TestMode;
    if (isTest)
        m_CurrentLevelObject->SetActive(true);
    else
        ActivateStartGroups();
    m_IsPlayerDead = false;

    const bool restartsGroup = !isTest && !m_ElixirUsed && !m_InCheckpoint;
    SetCurrentRoom(restartsGroup ? GetStartingLevel() : m_CurrentLevelObject);
    if (!m_InCheckpoint) CurrentRoom()->m_Visited = true;
}

void LevelStart::ActivateStartGroups() {
    const std::string group = GetStartingGroup();
    m_Importer->ActivateGroup(group.empty() ? MapImporter::FIRST_GROUP : group, true);
}

void LevelStart::FadeSceneIn() {
    FlowSequence().Unscaled().Wait(REVEAL_DELAY_SECONDS).Call([this] {
        if (ScreenEffect* effect = Found(ScreenEffect::Main(), *this, "a screen effect on the main camera to brighten"))
            effect->SlideAttribute("_Alpha", 0, 1, BRIGHTEN_SECONDS, true);
        Messenger<>::Broadcast("TransitionOUT");
    });
}

// Controls that come before the picture would have the first moments of play played blind.
Routine LevelStart::HandOverOnceShown(Ref<Player> hero) {
    std::vector<Ref<ScreenWipe>> wipes;
    for (ScreenWipe* wipe : Scenes::FindAll<ScreenWipe>()) wipes.emplace_back(wipe);
    const auto isCovered = [&wipes] {
        return std::ranges::any_of(
            wipes, [](const Ref<ScreenWipe>& wipe) { return wipe && wipe->IsRunning() && wipe->Coverage() > 0; });
    };
    while (isCovered()) co_await NextFrame();
    if (hero) hero->EnableInput();
}

void LevelStart::SpawnPlayer() {
    // A moving platform may have adopted the last hero, which then outlived its scene.
    if (m_Player) m_Player->Destroy();
    if (!m_InCheckpoint) UpdatePlayerSpawn();
    m_Player = &SimplePool::Spawn(m_PlayerPrefab, m_PlayerSpawn->Position());
}

bool LevelStart::IsOpeningDue() const {
    return InIntro() && !m_IntroPlayed;
}

void LevelStart::StartMusicOrIntro() {
    if (IsOpeningDue()) {
        Hero()->Visibility(false);
        Hero()->DisableInput();
        return;
    }
    const bool isSilent = !m_LocalSoundManager->MusicTracks().at(SoundManager::THEME_CHANNEL).m_Source->Clip();
    PlayMusicForWorld(isSilent || m_Importer->m_TestMode, MUSIC_FADE_SECONDS);
    if (m_Importer->m_TestMode && CurrentRoom()->ShineDelay() == 0) CurrentRoom()->StartSpikeShine();
}

void LevelStart::AimCamera() {
    FollowCam& rig = *CameraRig();
    rig.m_Target = m_Player;
    rig.SetFollowing(true);
    rig.SetCam(m_PlayerSpawn->Position(), 0, false, 0, 0);
}

void LevelStart::InitialPlayerSpawn() {
    m_Player->SetPosition(m_Player->Position() + INTRO_SPAWN_SHIFT);
    Hero()->Visibility(true);
    Hero()->EnableInput();
    Messenger<>::Announce("TriggerTutorial");
}

}  // namespace skarvel
