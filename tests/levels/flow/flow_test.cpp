/*
 * Exercises the course of a game: reloads, jumps, pauses, slowed time, deaths, the way back to the
 * title and the memory that a change of rooms gives back. Most requests go out as messages, and
 * the tests run time until they have taken effect. Loads are counted by the InitInGame lines in
 * the log, and references that empty with their object show that an old hero is gone. Two further
 * tests start a single room without the rest of the game.
 */
#include <functional>

#include "core/bus/messenger.h"
#include "engine/base/clock.h"
#include "engine/base/pooled.h"
#include "engine/data/data_files.h"
#include "levels/flow/level_loader.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/level.h"
#include "player/camera/screen_wipe.h"
#include "player/input/player_input.h"
#include "player/player.h"
#include "support/game_test.h"
#include "support/heap_bytes.h"

namespace skarvel {
namespace {

class GameFlow : public GameTest {
protected:
    // The game is already running when a test body begins, so one InitInGame is in the log before
    // the test asks for anything.
    GameFlow() { StartGame(); }
};

TEST_F(GameFlow, TheHeroTakesTheControlsOnlyOnceTheSceneShows) {
    const auto takesControls = [this] { return Hero().m_InputController->Mode() != PlayerInput::INPUTMODE::NONE; };
    const std::pair<const char*, std::function<void()>> loads[] = {
        {"a reload", [] { Messenger<>::Broadcast("RELOADSCENE"); }},
        {"a jump", [] { Flow().JumpToLevel("R1G2", "jungle"); }},
    };
    for (const auto& [name, load] : loads) {
        const Ref<Object> oldHero = Flow().m_Player;
        load();
        // The old hero has to be gone and a new one present, or the checks below could still look
        // at the scene that is leaving.
        ASSERT_TRUE(RunUntil([&] { return !oldHero && Flow().Hero(); })) << name;
        Ref<ScreenWipe> wipe;  // The new scene's, which comes in covering it.
        for (ScreenWipe* found : Scenes::FindAll<ScreenWipe>())
            if (found->Coverage() > 0) wipe = found;
        ASSERT_TRUE(wipe) << name;
        // The expectation sits inside the condition, so it is checked at each look while waiting:
        // the controls must come at the very moment the coverage reaches 0.
        ASSERT_TRUE(RunUntil([&] {
            EXPECT_EQ(takesControls(), wipe->Coverage() == 0) << name << " at " << wipe->Coverage();
            return takesControls();
        })) << name;
    }
}

TEST_F(GameFlow, ASystemPauseOnlyEverPauses) {
    // The false in the middle is the system letting go. The game must stay paused until the player
    // resumes it.
    for (const bool paused : {true, false, true}) {
        m_Engine->SetSystemPaused(paused);
        EXPECT_TRUE(Flow().m_IsPaused);
        EXPECT_EQ(Clock::Scale(), 0);
    }
}

TEST_F(GameFlow, SlowTimeEndsByItselfButLeavesAPausedGamePaused) {
    Flow().SlowTime(0.5f, 0.2f);
    RunSeconds(0.3f);
    EXPECT_EQ(Clock::Scale(), 1);

    Flow().SlowTime(0.5f, 0.2f);
    // Pausing while time is slowed: when the slowdown ends it must leave the clock at 0 and not
    // set it back to 1.
    Messenger<>::Broadcast("PausePressed");
    RunSeconds(0.3f);
    EXPECT_EQ(Clock::Scale(), 0);
}

TEST_F(GameFlow, AReloadFromThePauseResumesWithANewHeroAndCostsNoBottle) {
    const Ref<Player> before = &Hero();
    Messenger<>::Broadcast("PausePressed");
    Messenger<>::Broadcast("ReloadRoom");
    RunSeconds(0.5f);

    EXPECT_FALSE(before);
    EXPECT_FALSE(Flow().m_IsPaused);
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_EQ(Flow().m_BottlesUsed, 0);
}

TEST_F(GameFlow, AReloadDuringADeathDoesNotLoadTwice) {
    Hero().Die();
    Messenger<>::Broadcast("PausePressed");
    Messenger<>::Broadcast("ReloadRoom");
    // Six seconds leave room for the reload that the death had planned. Two lines mean the start
    // and one reload.
    RunSeconds(6);
    EXPECT_EQ(CountLogged("InitInGame"), 2);
    EXPECT_FALSE(Flow().m_IsPlayerDead);
}

TEST_F(GameFlow, ASceneRequestMayCarryAParameter) {
    // What follows the comma is the scene's parameter, here 3. The plain reload after it must keep
    // it, and the three loads are the start, this request and that reload.
    Messenger<std::string>::Broadcast("LoadScene", "InGame,3");
    RunFrames();
    Messenger<>::Broadcast("RELOADSCENE");
    RunFrames();
    EXPECT_EQ(LevelLoader::Instance()->LevelParam(), "3");
    EXPECT_EQ(CountLogged("InitInGame"), 3);
}

TEST_F(GameFlow, LeavingForTheTitleHappensOnceAndEndsWhatADeathHadPlanned) {
    Hero().Die();
    // The death's own reload is still to come at this point. The count of 1 for InitInGame shows
    // that leaving called it off.
    RunSeconds(1);
    for (int press = 0; press < 2; ++press) Messenger<>::Broadcast("GoToMainMenu");
    RunSeconds(5);
    EXPECT_EQ(Scenes::Active(), "MainMenu");
    EXPECT_EQ(CountLogged("Loading main menu"), 1);
    EXPECT_EQ(CountLogged("InitInGame"), 1);
}

TEST_F(GameFlow, TheTitleGivesBackTheMemoryThatTheGroupsPoolsHeld) {
    const std::size_t inPlay = PooledBytesHeld();
    Messenger<>::Broadcast("GoToMainMenu");
    ASSERT_TRUE(RunUntil([] { return Scenes::Active() == "MainMenu"; }, 5));
    RunFrames(2);
    // With nothing held in the pools there is nothing to give back, and the comparison below could
    // not hold.
    if (inPlay == 0) GTEST_SKIP() << "this build takes every block from the general allocator";
    EXPECT_LT(PooledBytesHeld(), inPlay / 2);
}

TEST_F(GameFlow, TheFrameThatBuildsTheNextGroupNoLongerHoldsTheOneBefore) {
    // A group holds megabytes; what the pool lent out, which the frame's end frees, is far less.
    constexpr std::int64_t LEFT_FOR_THE_FRAMES_END_BYTES = 512 * 1024;
    constexpr std::size_t MOST_IDLE_SHARE_OF_THE_POOLS = 10;
    Flow().GoToCheckpoint(true);
    // Measured before the frame ends, when the new group stands and the frame's leftovers are not
    // yet freed.
    const std::int64_t built = HeapBytes();
    // The slabs that the old group emptied went back before the new one was built, for its other sizes to take.
    if (PooledBytesHeld() > 0) {
        EXPECT_LT(PooledBytesHeld() - PooledBytesTaken(), PooledBytesHeld() / MOST_IDLE_SHARE_OF_THE_POOLS);
    }
    RunFrames();
    // The difference is what the end of the frame released. If the old group had still been held,
    // its megabytes would show up here.
    EXPECT_LT(built - HeapBytes(), LEFT_FOR_THE_FRAMES_END_BYTES);
}

TEST_F(GameFlow, APauseDoesNotOutlastItsScene) {
    // Both requests go out before a frame has run, so the reload meets a game that has just been
    // paused.
    Messenger<>::Broadcast("PausePressed");
    Messenger<>::Broadcast("RELOADSCENE");
    RunFrames(2);
    EXPECT_FALSE(Flow().m_IsPaused);
    EXPECT_EQ(Clock::Scale(), 1);
}

using RoomTriedAlone = GameTest;

// As most rooms are: entered only through their doors.
TEST_F(RoomTriedAlone, WithoutAStartOfItsOwnBeginsAtItsFirstDoor) {
    StartRoom(DataFiles::Read("levels/temple/alms_chute.xml"));
    const Level& room = *Flow().m_CurrentLevelObject->Get<Level>();
    ASSERT_FALSE(room.m_PlayerStarts.empty());
    EXPECT_EQ(Flow().m_PlayerSpawn, room.m_PlayerStarts.front());
    EXPECT_TRUE(Flow().GetOverlappingLevel() == &room.Owner());
}

TEST_F(RoomTriedAlone, WithNoStartAtAllSaysWhatIsMissing) {
    // Three wall tiles and no start tile, so there is no place to put the hero.
    EXPECT_THROW(StartRoom(R"(<level w="3" h="1" x="0" y="0" group="0"><t>Wall:3</t></level>)"), std::runtime_error);
    EXPECT_TRUE(TakeError("has nowhere to start the hero: it needs a PlayerSpawn or an AltSpawn tile"));
    EXPECT_TRUE(TakeError("used a reference that is unset"));  // Which is where the game stops.
}

}  // namespace
}  // namespace skarvel
