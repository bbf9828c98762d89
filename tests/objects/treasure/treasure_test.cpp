/*
 * Takes gems from the floor, from boulders and from chests in a small drawn world and checks what
 * is given back. A gem counts at once, yet a death undoes it as long as the hero hasn't left the
 * room. What was taken before reaching the checkpoint also outlasts a restart of the engine.
 */
#include "engine/render/sprite_renderer.h"
#include "objects/treasure/chest.h"
#include "player/camera/move_to_cam_pos.h"
#include "support/small_world_test.h"

namespace skarvel {
namespace {

class TreasureTest : public SmallWorldTest {
protected:
    static bool IsShown(const char* tile, const char* part) {
        return Scenes::FindByName(tile + std::string("(Clone)"))->FindChild(part)->Get<SpriteRenderer>()->IsRunning();
    }

    void VisitTheAnnex() {
        // Crossing into the next room and back is what makes the gems taken so far final.
        WalkTo(ROOM_COLUMNS + 2);
        WalkTo(ROOM_COLUMNS - 3);
    }
};

TEST_F(TreasureTest, AGemComesBackAfterADeathUntilItHasLeftTheRoom) {
    Play("......g");
    WalkTo(8);
    WalkTo(3);
    EXPECT_EQ(Gems(), 1);
    EXPECT_FALSE(IsShown("Greengem", "sprite"));

    DieAndReturn();
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(IsShown("Greengem", "sprite"));

    VisitTheAnnex();
    DieAndReturn();
    // This leads to the gem's place again; a count of 2 would mean that it had come back.
    WalkTo(6);
    EXPECT_EQ(Gems(), 1);
    EXPECT_FALSE(IsShown("Greengem", "sprite"));
}

TEST_F(TreasureTest, ABoulderGivesItsGemOnceHoweverOftenItIsMended) {
    Play("........G");
    Blast(7);
    DieAndReturn();
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(IsShown("GemBoulder", "boulder/gem"));

    Blast(7);
    VisitTheAnnex();
    EXPECT_TRUE(IsShown("GemBoulder", "boulder"));
    EXPECT_FALSE(IsShown("GemBoulder", "boulder/gem"));
    Blast(7);
    DieAndReturn();
    Blast(7);
    EXPECT_EQ(Gems(), 1);
}

TEST_F(TreasureTest, ADeathClosesAChestBeforeItsGemsFly) {
    Play("........C");
    Blast(7);
    EXPECT_EQ(Gems(), 5);
    Hero().Die();
    EXPECT_FALSE(RunUntil([] { return Scenes::Find<MoveToCamPos>() != nullptr; }, 2.2f));
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(Scenes::Find<Chest>()->Collected());
}

TEST_F(TreasureTest, AChestGivesItsGemsOnceAndShowsEachOfThemFlying) {
    Play("........C");
    Blast(7);
    // The blast has opened the chest already, so this second opening must add nothing.
    Scenes::Find<Chest>()->ChestOpened();
    EXPECT_EQ(Gems(), Chest::GEM_COUNT);
    EXPECT_TRUE(RunUntil([] { return Scenes::FindAll<MoveToCamPos>().size() == Chest::GEM_COUNT; }, 4));
}

TEST_F(TreasureTest, WhatReachedTheCheckpointStaysTakenAfterARestart) {
    Play("....g...C...G...O...g");
    // One gem on the floor, five in the chest, one in the boulder and one behind the checkpoint.
    EXPECT_EQ(Flow().GemsLeftInGroup("0"), 8);
    Blast(7);
    Blast(11);
    WalkTo(16);
    AwaitArrival();
    EXPECT_EQ(Flow().ReadLevelProgress().at(0).at(2), "1");

    RestartEngine();
    StartGame();
    Flow().JumpToLevel("0", "jungle");
    RunSeconds(4);
    EXPECT_EQ(Flow().GemsLeftInGroup("0"), 1);
    EXPECT_TRUE(Scenes::Find<Chest>()->Collected());
    // Everything before the checkpoint is blasted and walked through anew, and the total must stay
    // at 7.
    Blast(7);
    Blast(11);
    WalkTo(13);
    EXPECT_EQ(Gems(), 7);
}

}  // namespace
}  // namespace skarvel
