#include "core/achievements/achievements.h"
#include "core/bus/messenger.h"
#include "core/pool/simple_pool.h"
#include "core/scene_names.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/missing.h"
#include "frontend/demo/timer_ui.h"
#include "frontend/services/qzsdk_proxy.h"
#include "levels/flow/level_loader.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "levels/rooms/level.h"
#include "objects/checkpoint/checkpoint_room.h"
#include "objects/inventory/inventory.h"
#include "objects/looks/draw_order.h"
#include "player/camera/level_frame.h"
#include "player/camera/screen_effect.h"

namespace skarvel {
namespace {

constexpr float TITLE_REVEAL_SECONDS = 0.5f;
constexpr float TITLE_EXIT_SECONDS = 1;
constexpr float GAME_LOAD_SECONDS = 1;
/// Long enough for the transition to cover the picture.
constexpr float SCENE_EXIT_SECONDS = 0.7f;
constexpr float SHORT_FADE_SECONDS = 0.5f;
constexpr float LONG_FADE_SECONDS = 1;
constexpr float DEMO_DIALOG_STEP_SECONDS = 0.5f;
constexpr float DEMO_DIALOG_SECONDS = 4.8f;

void HideRoomFrame() {
    if (LevelFrame* frame = LevelFrame::Instance()) frame->SetHide(true);
}

}  // namespace

void LevelStart::InitMainMenu() {
    AbandonFlow();
    EndPause();
    m_IsTransitioning = true;
    // A last hit that landed while the game was already leaving has no ending to wait for.
    m_BoundForEnding = false;
    if (!std::exchange(m_LoadedFromPreload, false)) UnloadGame();
    if (!m_Importer->m_TestMode) m_CurrentLevelObject = nullptr;
    m_LastLevelObject = nullptr;
    if (ScreenEffect* effect = Found(ScreenEffect::Main(), *this, "a screen effect on the main camera to clear"))
        effect->ResetAttribute("_Alpha", 0);

    FlowSequence().Wait(TITLE_REVEAL_SECONDS).Call([this] {
        m_IsTransitioning = false;
        Messenger<>::Broadcast("TransitionOUT");
        Messenger<bool>::Broadcast("ToggleAllInput", true);
    });
}

void LevelStart::UnloadGame() {
    m_Inventory->ClearTempItems();
    m_Inventory->ClearSessionItems();
    RefreshElixir();
    DespawnPool();
    ResetCurrentGroup();
    DestroyPoolAndGroups(false);
    m_InCheckpoint = false;
    m_StartingGroup.clear();
}

void LevelStart::DestroyPoolAndGroups(bool destroyCheckpoint) {
    SimplePool::DestroyPool(*m_Pool);
    // A moving platform may have adopted the hero, which then outlives its scene.
    if (m_Player) m_Player->Destroy();
    DestroyOldLevels(destroyCheckpoint);
}

void LevelStart::LoadGameProxy() {
    DepthInc::value() = 0;
    m_Left1stRoom = false;
    Achievements::SetFlag("died", false);
    if (m_LoadSequenceStarted || m_IsTransitioning) return;

    m_LoadSequenceStarted = true;
    Messenger<>::Broadcast("TransitionIN");
    Messenger<>::Broadcast("SlideDown");
    SilenceEverything(SHORT_FADE_SECONDS);
    FlowSequence().Unscaled().Wait(TITLE_EXIT_SECONDS).Call([this] {
        LoadLevelData();
        LoadGameScene(GAME_LOAD_SECONDS);
    });
}

void LevelStart::LoadLevelData() {
    // A test room is played straight from start-up, and the first title screen must unload it too.
    m_LoadedFromPreload = false;
    if (m_Importer->m_TestMode)
        LoadTestRoom();
    else
        LoadStartGroup();
    RefreshElixir();
    Messenger<std::string>::Announce("LevelUpdated", m_CurrentLevel);
}

void LevelStart::LoadTestRoom() {
    m_Importer->LoadWorld("", false);
    m_StartingLevel = MapImporter::TEST_LEVEL;
    m_CurrentLevelObject = m_Importer->LoadTestLevel();
    if (!m_CurrentLevelObject) return;
    m_CurrentLevelObject->SetActive(false);
    m_FinishedLoading = true;

    // Most rooms are entered only through their doors, and have no start of their own: the first door's will do.
    Level& room = MadeWith<Level>(*m_CurrentLevelObject);
    if (!room.m_PlayerStart) room.ResetPlayerStart();
    if (!room.m_PlayerStart)
        Log::Error("The room {} has nowhere to start the hero: it needs a PlayerSpawn or an AltSpawn tile",
                   m_Importer->m_TestLevelPath);
}

void LevelStart::LoadStartGroup() {
    if (GetStartingGroup().empty()) m_CurrentGroupID = m_StartingGroup = MapImporter::FIRST_GROUP;
    if (const std::string saved = GetStartingWorld(); m_Importer->GetWorldIndex(saved) >= 0) m_StartingWorld = saved;

    if (m_LoadAll) {
        m_Importer->PreLoadWorld(m_StartingWorld);
    } else {
        m_Importer->PreloadGroup(m_CurrentGroupID, m_StartingWorld, false);
        m_Importer->FinishLoad();
    }

    const bool fromTheBeginning = m_CurrentGroupID == MapImporter::FIRST_GROUP;
    Achievements::SetFlag("started1st", fromTheBeginning);
    if (fromTheBeginning) Log::Info("STARTED 1ST");
    if (const Object* checkpoint = m_Importer->LoadCheckpoint()) m_CheckpointRoom = checkpoint->Get<CheckpointRoom>();
}

void LevelStart::LoadGameScene(float delaySeconds) {
    // When every group is loaded, one a frame, the rooms are still on their way.
    if (!m_FinishedLoading && !m_LoadAll) return;
    const auto load = [this] {
        Log::Info("<color=green>Loading game scene...</color>");
        m_LocalLevelLoader->LoadScene(scenes::IN_GAME);
    };
    if (delaySeconds > 0)
        FlowSequence().Unscaled().Wait(delaySeconds).Call(load);
    else
        load();
}

void LevelStart::LoadMainMenuProxy() {
    if (m_BoundForEnding || std::exchange(m_IsTransitioning, true)) return;
    AbandonFlow();
    QZSDKProxy::AdRequest(QZSDKProxy::RequestOrigin::TO_TITLE);
    SilenceEverything(LONG_FADE_SECONDS);
    for (const char* event : {"DisableMenus", "TransitionIN", "ExitLevel"}) Messenger<>::Announce(event);
    Log::Info("<color=green>Loading main menu...</color>");
    TimerUI::StopTimer();
    Start(LeaveFor(scenes::MAIN_MENU));
}

void LevelStart::LoadEndingProxy() {
    if (m_IsTransitioning) return;
    m_BoundForEnding = false;
    AbandonFlow();
    EndPause();
    DespawnPool();
    if (const Level* room = CurrentRoom()) m_Importer->ActivateGroup(room->m_Group, false);
    // Behind the whiteout the last group and the checkpoint room have nothing left to show, and their pages need not
    // lie in memory beside the ending's. A game started after the credits builds both again.
    DestroyPoolAndGroups(true);
    SilenceEverything(LONG_FADE_SECONDS);
    HideRoomFrame();
    m_LocalLevelLoader->LoadScene(scenes::ENDING);
}

void LevelStart::LoadCredits() {
    if (std::exchange(m_IsTransitioning, true)) return;
    SilenceEverything(SHORT_FADE_SECONDS);
    Messenger<>::Announce("SlideDown");
    Messenger<>::Announce("TransitionIN");
    Start(LeaveFor(scenes::CREDITS));
}

// A routine and not a tween, since a teleporter that starts meanwhile kills every tween.
Routine LevelStart::LeaveFor(std::string scene) {
    co_await RealSeconds(SCENE_EXIT_SECONDS);
    HideRoomFrame();
    m_IsTransitioning = false;
    m_LocalLevelLoader->LoadScene(scene);
}

void LevelStart::CutDemoShort() {
    // A death or a reload, whether begun or still to come, would start the demo over with no time limit.
    AbandonFlow();
    if (m_Player) m_Player->SetActive(false);
    for (const char* event : {"TransitionIN", "ExitLevel"}) Messenger<>::Announce(event);
    GotoDemoFinish();
}

void LevelStart::GotoDemoFinish() {
    FlowSequence()
        .Id("DemoFinish")
        .Unscaled()
        .Wait(DEMO_DIALOG_STEP_SECONDS)
        .Call([] { Messenger<>::Broadcast("DisplayDemoDialog"); })
        .Wait(DEMO_DIALOG_STEP_SECONDS)
        .Call([] { Messenger<>::Broadcast("TransitionOUT"); })
        .Wait(DEMO_DIALOG_SECONDS)
        .Call([] {
            Messenger<>::Broadcast("DisableDemoDialog");
            Messenger<>::Broadcast("GoToMainMenu");
        });
}

void LevelStart::QuitGame() {
    Application::Quit();
}

}  // namespace skarvel
