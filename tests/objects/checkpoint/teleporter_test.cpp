/*
 * Sends the hero through pads laid out as a line of text, in which a character's index is its
 * column, and checks where he comes out and whether he can walk on. Wire links two pads by their
 * columns. A journey counts as finished once the screen is clear and the keys work again, and the
 * tests also cover journeys that fail, are cut short or lead to a checkpoint and back.
 */
#include "objects/checkpoint/teleporter.h"

#include "levels/import/map_importer.h"
#include "support/small_world_test.h"

namespace skarvel {
namespace {

class TeleporterTest : public SmallWorldTest {
protected:
    /// The picture is back, and the hero answers to the keys.
    void ExpectArrivalAt(int column) {
        // Ends three columns to the right of the pad, so a following WalkTo the same column steps
        // onto it afresh.
        AwaitArrival();
        EXPECT_EQ(Column(), column);
        EXPECT_TRUE(IsScreenClear());
        WalkTo(column + 3);
        EXPECT_EQ(Column(), column + 3);
    }
};

TEST_F(TeleporterTest, LinkedPadsCarryTheHeroBothWays) {
    Play("....T.........................T", Wire(4, 30));
    WalkTo(4);
    ExpectArrivalAt(30);
    WalkTo(30);
    ExpectArrivalAt(4);
}

// A room's file reaches no further than the room, so the far pad is moved down into the cellar once it is linked.
TEST_F(TeleporterTest, TheRoomArrivedInBecomesTheCurrentOne) {
    Play("....T....T", Wire(4, 9));
    // Picks the pad more than four cells to the right of the hero and lowers it by one room's
    // height. Its column stays 9, which is why the arrival check still holds.
    for (Teleporter* pad : Scenes::FindAll<Teleporter>())
        if (pad->Position().x > Hero().Position().x + 4 * CELL_UNITS)
            pad->Owner().SetPosition(pad->Position() - Vec2{0, ROOM_ROWS * CELL_UNITS});
    WalkTo(4);
    ExpectArrivalAt(9);
    EXPECT_EQ(Flow().GetCurrentLevelName(), "cellar");
}

TEST_F(TeleporterTest, APadWithoutALinkOrWithTwoGivesTheHeroBack) {
    // The pad at 4 has no wire, and the one at 10 has two, to 16 and 22. Both failures report an
    // error and leave the hero on the pad he stepped on.
    Play("....T.....T.....T.....T", Wire(10, 16) + Wire(10, 22));
    WalkTo(4);
    ExpectArrivalAt(4);
    EXPECT_TRUE(TakeError("is not connected"));
    WalkTo(10);
    ExpectArrivalAt(10);
    EXPECT_TRUE(TakeError("should only have one connection!"));
}

TEST_F(TeleporterTest, APadTakenAwayDuringTheJourneyGivesTheHeroBack) {
    Play("....T.........................T", Wire(4, 30));
    WalkTo(4);
    RunSeconds(4.9f);  // The ceremony's 4.7 s, and half the journey.
    // Destroys the sending pad and leaves the one at column 30, so the journey loses its start and
    // not its goal.
    for (Teleporter* pad : Scenes::FindAll<Teleporter>())
        if (pad->Position().x < Hero().Position().x + 16) pad->Owner().Destroy();
    RunSeconds(1);
    EXPECT_TRUE(TakeError("was taken away before it could send it"));
    EXPECT_TRUE(IsScreenClear());
    WalkTo(8);
    EXPECT_EQ(Column(), 8);
}

TEST_F(TeleporterTest, TheWayBackBanksNothingTwiceAndEndsOnThePadLeftBy) {
    Play("....g...D");
    for (int visit = 0; visit < 2; ++visit) {
        WalkTo(8);
        ExpectArrivalAt(4);
        EXPECT_TRUE(Flow().m_InCheckpoint);
        WalkTo(4);
        ExpectArrivalAt(8);
        EXPECT_EQ(Flow().GetCurrentLevelName(), "hall");
        // Banking the gem on each visit would make this 2 the second time round.
        EXPECT_EQ(Gems(), 1);
    }
}

TEST_F(TeleporterTest, TheDemosLastPadEndsTheDemo) {
    Play("....D");
    Flow().m_Importer->m_DemoMode = true;
    WalkTo(4);
    EXPECT_TRUE(RunUntil([] { return Scenes::FindByName("DemoDialog")->FindChild("page")->IsActive(); }, 8));
    EXPECT_FALSE(Flow().m_InCheckpoint);
}

TEST_F(TeleporterTest, AReloadEndsTheCeremonyAndLeavesThePadUsable) {
    Play("....O");
    WalkTo(4);
    RunSeconds(1);
    Flow().ReloadRoom();
    // Leaves a ceremony that outlived the reload time to finish and carry the hero off.
    RunSeconds(8);
    EXPECT_FALSE(Flow().m_InCheckpoint);
    EXPECT_TRUE(IsScreenClear());

    WalkTo(4);
    AwaitArrival();
    EXPECT_TRUE(Flow().m_InCheckpoint);
}

}  // namespace
}  // namespace skarvel
