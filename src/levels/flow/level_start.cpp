#include "levels/flow/level_start.h"

#include "core/achievements/achievements.h"
#include "core/bus/messenger.h"
#include "core/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "frontend/services/social_manager.h"
#include "levels/flow/level_loader.h"
#include "levels/import/map_importer.h"
#include "objects/inventory/inventory.h"
#include "player/camera/follow_cam.h"
#include "player/camera/screen_effect.h"
#include "player/player.h"

namespace skarvel {
namespace {

struct LoadingMessage {
    bool m_ShowLoadingMessage = false;
};

}  // namespace

void LevelStart::WorldMusicLink::Describe(Schema<WorldMusicLink>& schema) {
    schema.Field("m_WorldID", &WorldMusicLink::m_WorldID).Field("m_MusicID", &WorldMusicLink::m_MusicID);
}

void LevelStart::Describe(Schema<LevelStart>& schema) {
    schema.Field("m_PlayerPrefab", &LevelStart::m_PlayerPrefab)
        .Field("m_StartOffset", &LevelStart::m_StartOffset)
        .Field("m_Pool", &LevelStart::m_Pool)
        .Field("m_Camera", &LevelStart::m_Camera)
        .Field("m_StartingWorld", &LevelStart::m_StartingWorld)
        .Field("m_StartingGroup", &LevelStart::m_StartingGroup)
        .Field("m_StartingLevel", &LevelStart::m_StartingLevel)
        .Field("m_LoadAll", &LevelStart::m_LoadAll)
        .Field("m_SaveCheckpointData", &LevelStart::m_SaveCheckpointData)
        .Field("m_UpgradeCosts", &LevelStart::m_UpgradeCosts)
        .Field("m_DeathShockMat", &LevelStart::m_DeathShockMat)
        .Field("m_ScreenFade", &LevelStart::m_ScreenFade)
        .Field("m_WorldMusicIDs", &LevelStart::m_WorldMusicIDs);
}

bool& LevelStart::ShowLoadingMessage() {
    return PerRun<LoadingMessage>().m_ShowLoadingMessage;
}

void LevelStart::OnCreate() {
    Owner().KeepAcrossScenes();
    SocialManager::Init();
    m_Importer = Get<MapImporter>();
    m_Inventory = Get<Inventory>();
    m_LocalLevelLoader = LevelLoader::Instance();
    m_LocalSoundManager = SoundManager::Instance();
    Achievements::LevelsVisited::Init(m_Importer->m_LevelGroupAsset);
    SetupDefaultProgress();
    RepairStartLocation();
}

void LevelStart::OnEnable() {
    Singleton::OnEnable();
    Listen(this, "PausePressed", &LevelStart::PausePressed);
    Listen(this, "ForcePause", &LevelStart::ForcePause);
    Listen(this, "PlayerDied", &LevelStart::PlayerDied);
    Listen(this, "IntroPlayerSpawn", &LevelStart::InitialPlayerSpawn);
    Listen(this, "InGameLoaded", &LevelStart::InitInGame);
    Listen(this, "MainMenuLoaded", &LevelStart::InitMainMenu);
    Listen(this, "GoToEnding", &LevelStart::LoadEndingProxy);
    Listen(this, "GoToMainMenu", &LevelStart::LoadMainMenuProxy);
    Listen(this, "LoadCredits", &LevelStart::LoadCredits);
    Listen(this, "LoadGame", &LevelStart::LoadGameProxy);
    Listen(this, "ResetData", &LevelStart::ClearSaveData);
    Listen(this, "UseElixir", &LevelStart::UseElixir);
    Listen(this, "RestartWithoutElixir", &LevelStart::LoadWithoutElixir);
    Listen(this, "TryUpgradeElixir", &LevelStart::TryUpgradingElixir);
    Listen(this, "ReloadRoom", &LevelStart::ReloadOnRequest);
    Listen(this, "DemoTimeUp", &LevelStart::CutDemoShort);
    Listen(this, "QuitGame", &LevelStart::QuitGame);
    Listen(this, "SetIntroPlayedForDemo", &LevelStart::SetIntroPlayedForDemo);
}

void LevelStart::OnFirstFrame() {
    if (m_ScreenFade) m_ScreenFade->ResetAttribute("_Alpha", 1);
}

Ref<Player> LevelStart::Hero() const {
    return m_Player ? m_Player->Get<Player>() : nullptr;
}

bool LevelStart::IsDemo() const {
    return Get<MapImporter>()->m_DemoMode;
}

Ref<FollowCam> LevelStart::CameraRig() const {
    return m_Camera ? m_Camera->Get<FollowCam>() : nullptr;
}

Tween LevelStart::FlowSequence() {
    return NewSequence().Target(*this);
}

void LevelStart::AbandonFlow() {
    Tweens::Kill(*this);
    m_LoadSequenceStarted = false;
    m_CanSkipGameOver = false;
    m_GameOverIsDisplayed = false;
}

}  // namespace skarvel
