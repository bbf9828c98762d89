#pragma once

#include <string>
#include <vector>

#include "core/managers/singleton.h"
#include "engine/base/strings.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace skarvel {

class CheckpointRoom;
class FollowCam;
class Inventory;
class Level;
class LevelLoader;
class MapImporter;
class Player;
class ScreenEffect;
class SoundManager;
class Teleporter;

/// The game's flow: from scene to scene, from room to room, through deaths and checkpoints. It lives for the whole
/// run and holds the state that everything else reads. Each group of methods below has a source file of its own.
class LevelStart : public Singleton<LevelStart> {
public:
    struct WorldMusicLink {
        static void Describe(Schema<WorldMusicLink>& schema);

        std::string m_WorldID;
        std::string m_MusicID;  ///< Followed by "Main" or "Add", the name of a piece of music.
    };

    static constexpr const char* ELIXIR = "Elixir";
    static constexpr const char* GREENGEM = "Greengem";
    static constexpr const char* KEY_CARD = "KeyCard";

    static void Describe(Schema<LevelStart>& schema);
    /// Whether a loading message is wanted; cleared by each room that is built.
    static bool& ShowLoadingMessage();
    /// Whether this is the show-floor build, in which every visitor starts a new, short game.
    bool IsDemo() const;

    // Rooms. Sizes are in cells. While there is no current room, its name is empty.
    Ref<Level> CurrentRoom() const;
    const std::string& GetCurrentLevelName() const;
    Vec2 GetCurrentLevelPos() const { return m_CurrentLevelObject->LocalPosition(); }
    Vec2 GetCurrentLevelPosGlobal() const { return m_CurrentLevelObject->Position(); }
    Vec2 GetLevelPos(const std::string& roomName) const;
    int GetCurrentLevelWidth() const;
    int GetCurrentLevelHeight() const;
    int GetLevelWidth(const std::string& roomName) const;
    int GetLevelHeight(const std::string& roomName) const;
    bool InIntro() const { return GetCurrentLevelName() == "INTRO"; }
    Ref<Object> GetOverlappingLevel(Vec2 point) const;
    /// The room that the hero is in.
    Ref<Object> GetOverlappingLevel() const;
    bool IsTargetInCurrentLevel(Vec2 point) const { return GetOverlappingLevel(point) == m_CurrentLevelObject; }
    float GetScaleFactor() const;
    std::vector<Ref<Object>> GetLinks(const std::string& roomName) const;
    std::string GetCurrentWorld() const;
    Ref<Object> GetCurrentLevelSpawn() const;
    void UpdatePlayerSpawn();
    /// The first room of the current group.
    Ref<Object> GetStartingLevel() const;
    /// The components on `m_Player` and on `m_Camera`; null while those are missing.
    Ref<Player> Hero() const;
    Ref<FollowCam> CameraRig() const;

    // Scenes.
    void LoadGameProxy();
    void LoadLevelData();
    void LoadGameScene(float delaySeconds);
    void LoadMainMenuProxy();
    void LoadEndingProxy();
    void LoadCredits();
    void GotoDemoFinish();
    void QuitGame();

    // Music.
    void PlayMusicForWorld(bool forcePlay, float fadeSeconds);
    void PlayAddedMusic(const Object* room);

    // Pause.
    void PausePressed();
    void ForcePause();
    void SlowTime(float timeScale, float realSeconds);
    /// Back to full speed, unless the game has been paused meanwhile.
    void RestoreTimeScale();

    // Death and reloading.
    void UseElixir();
    void LoadWithoutElixir();
    void DeathInFirstRoom();
    /// At the player's own wish.
    void ReloadOnRequest();
    void ReloadRoom(float delaySeconds = REVIVAL_DELAY_SECONDS);
    void BeginLoadSequence(float delaySeconds);
    static void ResetLevel(Object* room, bool died, bool leftArea);
    void ResetGroup(const std::string& groupId);
    void ResetCurrentGroup() { ResetGroup(m_CurrentGroupID); }
    /// Returns every pooled object but the kept ones.
    void DespawnPool(const std::vector<Ref<Object>>& kept = {});
    bool JustStartedLevel() const;
    bool IsReloading() const { return m_LoadSequenceStarted; }

    // Travel.
    /// Makes the room that the hero is in the current one.
    void GotoNextLevel();
    /// The hero has arrived in the checkpoint room: from a group's end, or with `loadNext` false from its start.
    void GoToCheckpoint(bool loadNext);
    void GoToNext();
    /// Builds the group before the checkpoint again and gives its exit pad, for `GoToPrevious` to follow.
    Ref<Teleporter> OpenWayBack();
    void GoToPrevious();
    void JumpToLevel(const std::string& groupId, const std::string& worldId);
    void DestroyOldLevels(bool destroyCheckpoint);
    Ref<Teleporter> GetTeleporterInGroup(const std::string& groupId);
    void GetNextTeleporter();
    void LoadNextGroup();

    // Progress.
    std::string SetupDefaultProgress();
    /// Entries of world number, group id and completion, followed by one empty entry.
    std::vector<std::vector<std::string>> ReadLevelProgress();
    void UpdateLevelCompletion(int value, const std::string& groupId);
    void CheckpointUnlocked(const std::string& groupId);
    void CheckForAllGems();
    /// Also makes the result the current group.
    std::string GetStartingGroup();
    std::string GetStartingWorld() const;
    void SaveNewStartLoc(const std::string& finishedGroupId);
    int GetFurthestLevel() const;
    std::string GetFurthestLevelID() const;
    int GetDistanceToFurthestLevel(const std::string& groupId) const;
    void SetIntroPlayedForDemo();
    void ClearSaveData();

    // Gems and elixir.
    int GemsLeftInGroup(const std::string& groupId) const;
    void AddChestToGroupCount(const std::string& groupId);
    void AddGemToGroupCount(const std::string& groupId);
    void RemoveFromGroupCount(const std::string& groupId, const std::string& itemName, int count);
    void RefreshElixir();
    void AddElixirBottle();
    int NextUpgradeCost() const;
    void TryUpgradingElixir();

    Ref<Inventory> m_Inventory;
    Ref<MapImporter> m_Importer;
    Ref<Object> m_Pool;    ///< The parent of what is spawned during play.
    Ref<Object> m_Camera;  ///< The rig that carries the main camera.
    Ref<Object> m_Player;
    Ref<Object> m_PlayerSpawn;
    bool m_Initialised = false;
    bool m_FinishedLoading = false;

    /// In the checkpoint room, the current room is already the first of the next group.
    Ref<Object> m_CurrentLevelObject;
    std::string m_CurrentLevel;
    Ref<Object> m_LastLevelObject;  ///< The room just left; null after a death or a jump.
    std::string m_CurrentGroupID;
    NameMap<int> m_GemsLeftPerGroup;
    std::vector<std::string> m_SecretRoomsEntered;

    Ref<CheckpointRoom> m_CheckpointRoom;
    bool m_InCheckpoint = false;
    Ref<Teleporter> m_LastWorldTeleporter;
    Ref<Teleporter> m_NextWorldTeleporter;

    bool m_IsPlayerDead = false;
    bool m_IsPaused = false;
    /// The last boss has taken its last hit, and the ending follows by itself: nothing else may take the hero out of
    /// the game, not even a death.
    bool m_BoundForEnding = false;
    bool m_GameOverIsDisplayed = false;
    bool m_IntroPlayed = false;
    bool m_LoadedFromPreload = true;  ///< Until the first title screen.
    int m_ElixirBottles = 0;
    int m_BottlesUsed = 0;

private:
    // From the reset of the rooms to the load of the scene.
    static constexpr float REVIVAL_DELAY_SECONDS = 0.25f;
    static constexpr float RESTART_DELAY_SECONDS = 0.8f;

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnSystemPause(bool paused) override;

    /// A sequence that ends when the scene or the game that it was meant for is left.
    Tween FlowSequence();
    void AbandonFlow();

    void InitMainMenu();
    void UnloadGame();
    /// Destroys the pooled objects, the hero among them, and every group, the checkpoint room's only if so asked.
    void DestroyPoolAndGroups(bool destroyCheckpoint);
    void CutDemoShort();
    void LoadTestRoom();
    void LoadStartGroup();
    Routine LeaveFor(std::string scene);
    Routine GiveBackMemoryOnceFreed();

    void InitInGame();
    void ActivateStartGroups();
    void ChooseStartRoom();
    void FadeSceneIn();
    void SpawnPlayer();
    Routine HandOverOnceShown(Ref<Player> hero);
    /// The intro room's first visit, whose opening shows the hero.
    bool IsOpeningDue() const;
    void StartMusicOrIntro();
    void AimCamera();
    void InitialPlayerSpawn();

    const Level* FindRoom(const std::string& roomName) const;
    Object* RoomOf(const Object& tile) const;
    void SetCurrentRoom(Object* room);
    void AnnounceCurrentRoom();
    void ShowOnlyCurrentRoom();

    std::string MusicIdFor(const Level& room, bool forcePlay) const;
    void SilenceEverything(float fadeSeconds);

    void Pause();
    void Resume();
    void EndPause();

    void PlayerDied();
    Routine ScreenFlash();
    void DecideAfterDeath();
    void GameOver();
    void ShowGameOver();
    void RevealGameOver();
    void CoverGameOver();
    void RestartGroup();
    void StartReload(float delaySeconds);

    void LeaveCurrentRoom();
    void EnterRoom(Object& room);
    void BankItemsAtCheckpoint(const std::string& groupId);
    void CompleteGroup(const std::string& groupId);
    void DropGroupItems();
    void ReplaceGroupWith(const std::string& groupId, const std::string& worldId);
    /// Takes every group but the checkpoint room's, unless that too, off the importer's list and destroys it.
    void RemoveOldLevels(bool destroyCheckpoint, void (Object::*destroy)());
    void WaitInCheckpoint(const std::string& groupAhead);
    void ArriveFromCheckpoint();
    void FinishJump(const std::string& groupId, const std::string& worldId);

    void RepairStartLocation();

    Template m_PlayerPrefab;
    Vec2 m_StartOffset;
    std::string m_StartingWorld;
    std::string m_StartingGroup;  ///< Empty for the saved one.
    std::string m_StartingLevel;  ///< The first room of the first group.
    bool m_LoadAll = false;
    bool m_SaveCheckpointData = true;
    std::vector<int> m_UpgradeCosts;  ///< Gems for the second bottle, the third, and so on; the last repeats.
    Material m_DeathShockMat;
    Ref<ScreenEffect> m_ScreenFade;
    std::vector<WorldMusicLink> m_WorldMusicIDs;

    Ref<SoundManager> m_LocalSoundManager;
    Ref<LevelLoader> m_LocalLevelLoader;
    bool m_IsTransitioning = false;
    bool m_LoadSequenceStarted = false;
    bool m_CanSkipGameOver = false;
    bool m_ElixirUsed = false;  ///< The next reload stays in the current room.
    bool m_Left1stRoom = false;
    RoutineId m_HandOver = RoutineId::NONE;  ///< Of the controls, once the scene shows.
};

}  // namespace skarvel
