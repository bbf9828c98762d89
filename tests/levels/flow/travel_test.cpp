/*
 * Moves a hero through the rooms hall, annex and yard and checks what a reload, a death, a pad, a
 * jump or a visit to the title keeps and what it puts back. Most tests begin with Play, whose text
 * places a gem as "g" and a pad as "O", then walk, die or broadcast a message and let time run.
 * The outcome is read from the level flow, the saved preferences, the log and the notes of lamps
 * tied to a room.
 */
#include "core/achievements/achievements.h"
#include "core/bus/messenger.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sounds.h"
#include "engine/base/clock.h"
#include "levels/import/map_importer.h"
#include "levels/rooms/level.h"
#include "levels/rooms/tile_data.h"
#include "objects/inventory/inventory.h"
#include "player/camera/screen_effect.h"
#include "player/camera/shake.h"
#include "support/notebook.h"
#include "support/small_world_test.h"

namespace skarvel {
namespace {

class Travel : public SmallWorldTest {
protected:
    // Notebook has to be a known component type before LampIn names it in its text.
    Travel() { ComponentTypes::Add<Notebook>(); }

    void EnterAnnex() {
        // The hall takes up the first ROOM_COLUMNS columns, so this target lies beyond it in the
        // annex.
        WalkTo(ROOM_COLUMNS + 3);
        ASSERT_EQ(Flow().GetCurrentLevelName(), "annex");
    }

    void JumpTo(const std::string& group, const std::string& world) {
        // The jump is made out of a pause, so it also has to set the clock going again.
        Messenger<>::Broadcast("PausePressed");
        Flow().JumpToLevel(group, world);
        RunSeconds(5);
    }

    /// A light that is on only while its room is shown. Its notes tell each switch on and off.
    static Object& LampIn(const std::string& room) {
        Object& lamp = Make(R"(Lamp:
            components:
              TileData:
              Notebook:
              TurnOnInRoom:
                m_TileData: TileData
                m_EnterRoomEvent: [light/Object.SetActive true, Notebook.Note +]
                m_ExitRoomEvent: [light/Object.SetActive false, Notebook.Note -]
            children: {light: })");
        // The lamp is made by hand and not by the importer, so its room has to be set here.
        lamp.Get<TileData>()->m_LevelRef = Flow().m_Importer->GetLevel(room)->Get<Level>();
        // The lamp must last through a game over, since its notes are read again afterwards.
        lamp.KeepAcrossScenes();
        return lamp;
    }
};

TEST_F(Travel, AReloadStaysInItsRoomAndTakesBackWhatWasPickedUpThere) {
    Play("....g");
    WalkTo(6);
    EXPECT_EQ(Gems(), 1);
    Messenger<>::Broadcast("ReloadRoom");
    RunSeconds(4);
    EXPECT_EQ(Gems(), 0);

    // The way to the annex leads past the gem again. It was picked up in the hall, so the annex's
    // reload must leave the count at 1.
    EnterAnnex();
    Messenger<>::Broadcast("ReloadRoom");
    RunSeconds(1);
    EXPECT_EQ(Flow().GetCurrentLevelName(), "annex");
    EXPECT_EQ(Gems(), 1);
}

TEST_F(Travel, WhatRunsInOneRoomOnlyFollowsAPanAndAGameOverOnceEach) {
    Play("");
    const Object& hallLamp = LampIn("hall");
    const Object& annexLamp = LampIn("annex");
    const auto lit = [](const Object& lamp) { return lamp.Child(0).IsActive(); };
    RunFrames();
    EXPECT_TRUE(lit(hallLamp) && !lit(annexLamp));
    // Every switch adds one sign, so an event fired twice would show as a doubled sign. At the
    // start the hall's lamp is told to go on and the annex's to go off.
    EXPECT_EQ(NotesOf(hallLamp) + " " + NotesOf(annexLamp), "+ -");
    EnterAnnex();
    EXPECT_TRUE(!lit(hallLamp) && lit(annexLamp));
    EXPECT_EQ(NotesOf(hallLamp) + " " + NotesOf(annexLamp), "+- -+");

    // With no bottle left the death is a game over, which leads back to the hall.
    Flow().m_Inventory->ClearItem(LevelStart::ELIXIR);
    DieAndReturn();
    EXPECT_TRUE(lit(hallLamp) && !lit(annexLamp));
    EXPECT_EQ(NotesOf(hallLamp) + " " + NotesOf(annexLamp), "+-+ -+-");
}

TEST_F(Travel, ABottleInThePermanentBankRevivesTheHeroWhereItDied) {
    Play("");
    EnterAnnex();
    Inventory& items = *Flow().m_Inventory;
    items.ClearItem(LevelStart::ELIXIR);
    // The only bottle is now the banked one. Without it the hero would return to the hall instead
    // of the annex.
    Inventory::StoreItem(LevelStart::ELIXIR, items.m_PermInventory, 1);
    DieAndReturn();
    EXPECT_EQ(Flow().GetCurrentLevelName(), "annex");
    EXPECT_EQ(items.GetItemCount(LevelStart::ELIXIR), 0);
    EXPECT_EQ(Flow().m_BottlesUsed, 1);
}

TEST_F(Travel, APadLeavesNeitherTheDuskNorAShakeHalfDone) {
    Play("....O");
    Shake::Main()->ShakePosition(5, 5, 50, true, true);
    WalkTo(4);
    AwaitArrival();
    EXPECT_EQ(ScreenEffect::Main()->GetFloatAttribute("_Alpha"), 1);
    EXPECT_FALSE(Shake::Main()->IsShaking());
}

TEST_F(Travel, TheCheckpointThatCompletesTheRecordUnlocksAllGems) {
    Play("....g...O");
    // With YARD already complete, only the first group is short. The walk takes its gem before it
    // reaches the pad, so that checkpoint completes the record.
    Flow().UpdateLevelCompletion(2, "YARD");
    WalkTo(8);
    AwaitArrival();
    EXPECT_EQ(CountLogged("UNLOCK CHEEVO: ALL_GEMS"), 1);
}

TEST_F(Travel, TheLastGroupsCheckpointLeadsBackIntoIt) {
    Play("");
    JumpTo("YARD", "jungle");
    Flow().GoToCheckpoint(true);
    EXPECT_EQ(Flow().GetCurrentLevelName(), "yard");
    EXPECT_EQ(SaveManager::GetString(prefs::START_GROUP), "YARD");
}

TEST_F(Travel, AJumpStartsTheGroupAfreshWithItsWorldsMusic) {
    Play("....g");
    WalkTo(6);
    SoundManager& sound = *SoundManager::Instance();
    // Other music is put on the theme channel first, so that the jump has something to replace.
    sound.PlayMusic(music::BOSS_LOOP, SoundManager::THEME_CHANNEL, 1);
    JumpTo("YARD", "jungle");

    EXPECT_EQ(Flow().GetCurrentLevelName(), "yard");
    EXPECT_EQ(SaveManager::GetString(prefs::START_GROUP), "YARD");
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_TRUE(IsScreenClear());
    EXPECT_EQ(sound.MusicTracks()[SoundManager::THEME_CHANNEL].m_Source->Clip().Name(), "JungleMain");
}

TEST_F(Travel, AVisitToTheTitleDoesNotMakeARunDeathless) {
    Play("....O");
    // This death must still count after the title and the loading, so the flag read at the end
    // stays unset.
    DieAndReturn();
    WalkTo(4);
    AwaitArrival();
    Messenger<>::Broadcast("GoToMainMenu");
    RunSeconds(2);
    Messenger<>::Broadcast("LoadGame");
    RunSeconds(3);
    EXPECT_EQ(Flow().GetCurrentLevelName(), "yard");
    EXPECT_FALSE(Achievements::GetFlag("started1st"));
}

TEST_F(Travel, ABuildThatLoadsEveryGroupStillStarts) {
    WriteData("templates/flow/build_switches.yaml",
              "BuildSwitches: {components: {MapImporter: {}, LevelStart: {m_LoadAll: true}, Inventory: {}}}");
    LoadManagers();
    Flow().LoadLevelData();
    Flow().LoadGameScene(1);
    RunSeconds(2);
    EXPECT_TRUE(Flow().InIntro());
    // Looks at the last group in the order, which exists this early only if all groups were
    // loaded, and which must lie to the right of the origin.
    EXPECT_GT(Flow().m_Importer->GetGroup(Flow().m_Importer->m_GroupOrder.back())->Position().x, 0);
}

}  // namespace
}  // namespace skarvel
