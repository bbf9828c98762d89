/*
 * Sets up the object that directs the game's flow and connects it to the other systems by
 * messages. OnCreate gathers the parts and managers that the handlers rely on, then prepares the
 * saved progress; OnEnable ties each message name to its handler. Delayed steps made with
 * FlowSequence carry this object as their target, which lets AbandonFlow stop them together.
 */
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

// Held by PerRun and not by a LevelStart member, so that the static ShowLoadingMessage works
// without an instance.
struct LoadingMessage {
    bool m_ShowLoadingMessage = false;
};

}  // namespace

void LevelStart::WorldMusicLink::Describe(Schema<WorldMusicLink>& schema) {
    schema.Field("m_WorldID", &WorldMusicLink::m_WorldID).Field("m_MusicID", &WorldMusicLink::m_MusicID);
}

void LevelStart::Describe(Schema<LevelStart>& schema) {
    // OnCreate takes both of these parts by reference without a check, so the object must carry
    // them.
    schema.Needs<MapImporter>()
        .Needs<Inventory>()
        .Field("m_PlayerPrefab", &LevelStart::m_PlayerPrefab)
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

// Gives a reference, so callers set the flag through the same call that reads it.
bool& LevelStart::ShowLoadingMessage() {
    return PerRun<LoadingMessage>().m_ShowLoadingMessage;
}

void LevelStart::OnCreate() {
    // The handlers for "InGameLoaded" and "MainMenuLoaded" run after a scene change, so this
    // object has to survive it.
    Owner().KeepAcrossScenes();
    SocialManager::Init();
    m_Importer = &Part<MapImporter>();
    m_Inventory = &Part<Inventory>();
    m_LocalLevelLoader = LevelLoader::Instance();
    m_LocalSoundManager = SoundManager::Instance();
    // Reads through m_Importer and so must come after its assignment above.
    Achievements::LevelsVisited::Init(m_Importer->m_LevelGroupAsset);
    SetupDefaultProgress();
    RepairStartLocation();
}

void LevelStart::OnEnable() {
    Singleton::OnEnable();
    Listen<"PausePressed">(this, &LevelStart::PausePressed);
    Listen<"ForcePause">(this, &LevelStart::ForcePause);
    Listen<"PlayerDied">(this, &LevelStart::PlayerDied);
    Listen<"IntroPlayerSpawn">(this, &LevelStart::InitialPlayerSpawn);
    // LevelLoader builds this name and the next from the scene's name plus "Loaded". If a scene is
    // renamed, its string here must change too, or the scene loads without its setup.
    Listen<"InGameLoaded">(this, &LevelStart::InitInGame);
    Listen<"MainMenuLoaded">(this, &LevelStart::InitMainMenu);
    Listen<"GoToEnding">(this, &LevelStart::LoadEndingProxy);
    Listen<"GoToMainMenu">(this, &LevelStart::LoadMainMenuProxy);
    Listen<"LoadCredits">(this, &LevelStart::LoadCredits);
    Listen<"LoadGame">(this, &LevelStart::LoadGameProxy);
    Listen<"ResetData">(this, &LevelStart::ClearSaveData);
    Listen<"UseElixir">(this, &LevelStart::UseElixir);
    Listen<"RestartWithoutElixir">(this, &LevelStart::LoadWithoutElixir);
    Listen<"TryUpgradeElixir">(this, &LevelStart::TryUpgradingElixir);
    Listen<"ReloadRoom">(this, &LevelStart::ReloadOnRequest);
    Listen<"DemoTimeUp">(this, &LevelStart::CutDemoShort);
    Listen<"QuitGame">(this, &LevelStart::QuitGame);
    Listen<"SetIntroPlayedForDemo">(this, &LevelStart::SetIntroPlayedForDemo);
}

void LevelStart::OnFirstFrame() {
    if (m_ScreenFade) m_ScreenFade->ResetAttribute("_Alpha", 1);
}

Ref<Player> LevelStart::Hero() const {
    // Looked up at each call and not cached, so the answer follows m_Player when that is replaced
    // or cleared.
    return m_Player ? m_Player->Get<Player>() : nullptr;
}

bool LevelStart::IsDemo() const {
    // Goes through Part and not m_Importer, which is null until OnCreate has filled it.
    return Part<MapImporter>().m_DemoMode;
}

Ref<FollowCam> LevelStart::CameraRig() const {
    return m_Camera ? m_Camera->Get<FollowCam>() : nullptr;
}

Tween LevelStart::FlowSequence() {
    return NewSequence().Target(*this);
}

void LevelStart::AbandonFlow() {
    // Sequences killed here do not reach their remaining steps, so the flags are cleared by hand.
    // Left true, m_LoadSequenceStarted would have IsReloading report a reload that is no longer
    // coming.
    Tweens::Kill(*this);
    m_LoadSequenceStarted = false;
    m_CanSkipGameOver = false;
    m_GameOverIsDisplayed = false;
}

}  // namespace skarvel
