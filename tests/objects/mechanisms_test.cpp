/*
 * Places tiles around a hero in an arena, sets them off by calls, messages or key presses, and
 * runs frames until they have acted. The fixture puts tiles into the hero's current room through
 * the importer, so they are wired to that room as tiles of a map are. Positions are mostly
 * measured from the hero's start, with 16 units to a cell. Several tests depend on exact timing,
 * so the order of calls and waits matters.
 */
#include "core/bus/messenger.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "levels/paths/on_path.h"
#include "levels/rooms/level.h"
#include "objects/doors/door.h"
#include "objects/platforms/crumble_tile.h"
#include "player/arena_test.h"
#include "support/sounds.h"

namespace skarvel {
namespace {

class MechanismsTest : public ArenaTest {
protected:
    /// Counts cells from the hero's own, with rows upward.
    Object& Put(const std::string& tile, int column, int row = 0) {
        // The hero's cell is column 16, row 28 of the map, whose rows count downward; hence the
        // minus. Put(tile, 3, 6) lands in column 19, row 22.
        Level& room = *Flow().CurrentRoom();
        return *Flow().m_Importer->InstantiateTile(tile, room.Owner(), {16 + column, 28 - row}, &room);
    }
    /// One that stays where it is put.
    Object& PutLift(int column, int row) {
        Object& lift = Put("LiftSwitched", column, row);
        // Replaces the lift's path with a default one, which gives it nowhere to travel.
        lift.Get<OnPath>()->path.emplace();
        return lift;
    }
};

TEST_F(MechanismsTest, TogglesWithinADoorsDelayCancelInPairs) {
    for (int toggles = 1; toggles <= 4; ++toggles) {
        Door& door = *Put("Door", 2 * toggles).Get<Door>();
        // No time runs between the toggles, so they fall within one delay. An even number leaves
        // the door as it was.
        for (int toggle = 0; toggle < toggles; ++toggle) door.ToggleFunction();
        RunSeconds(2);
        EXPECT_EQ(door.m_Opened, toggles % 2 == 1) << toggles;
        EXPECT_EQ(door.Owner().FindChild("slab")->Get<Collider>()->IsEnabled(), !door.m_Opened) << toggles;
    }
}

TEST_F(MechanismsTest, AResetForgetsAToggleThatWasWaiting) {
    Door& door = *Put("Door", 3).Get<Door>();
    door.ToggleFunction();
    door.ToggleFunction();
    door.Reset();
    door.ToggleFunction();
    RunSeconds(2);
    EXPECT_TRUE(door.m_Opened);
}

TEST_F(MechanismsTest, ADoorThatTurnsBackDropsItsEarlierMove) {
    Door& door =
        *Make("Slow: {base: DoorOpen, components: {Door: {m_MoveDuration: 2}}}", m_Origin + Vec2{64, 16}).Get<Door>();
    door.ToggleFunction();
    RunSeconds(0.5f);
    // Comes half a second into a move of 2 seconds. The open door must end without a solid slab,
    // even once the first move's time has passed.
    door.ToggleFunction();
    RunSeconds(3);
    EXPECT_FALSE(door.Owner().FindChild("slab")->Get<Collider>()->IsEnabled());
}

TEST_F(MechanismsTest, AClosingDoorCrushesAHeroUnderIt) {
    Door& door = *Put("DoorOpen", 2).Get<Door>();
    // Eight units is half a cell, which puts the hero under the middle of the slab.
    Hero().SetPosition({door.Position().x + 8, m_Origin.y});
    door.ToggleFunction();
    EXPECT_TRUE(RunUntil(IsDead, 1));
}

TEST_F(MechanismsTest, ALeftwardDoorLetsTheHeroOutButNotBack) {
    const float doorX = Put("OneWayDoorLeft", -3).Position().x;
    Walk(Key::LEFT, 70);
    EXPECT_LT(Hero().Position().x, doorX);
    // Longer than the walk out, so without the door the hero would pass it again.
    Walk(Key::RIGHT, 120);
    EXPECT_LT(Hero().Position().x, doorX);
}

TEST_F(MechanismsTest, AnOutletNeverTakesTheHeroIn) {
    Put("PipeOutlet", 2, 2);
    Walk(Key::RIGHT, 60);
    // Beyond the outlet's column and still on the floor: he walked by underneath.
    EXPECT_GT(Feet().x, 80);
    EXPECT_LT(Feet().y, 1);
}

TEST_F(MechanismsTest, APipeUnderALedgeTakesTheHeroOnlyOnceThatHasGoneAndDownIsPressed) {
    // The pipe is two cells wide, so its middle lies 16 units in. That is also why ledges are
    // needed in columns 3 and 4 to cover it.
    const Vec2 mouth = Put("PipeTop", 3, 6).Position() + Vec2{16, 0};
    Put("PipeShaft", 3, 5);
    Put("PipeOutlet", 3, 4);
    for (int column : {3, 4}) Put("CrumbleLedge", column, 6).Get<CrumbleTile>()->Wobble();
    const auto isTaken = [&] { return Hero().Position().y < mouth.y - 4; };

    Hero().SetPosition(mouth + Vec2{0, 12});
    SetKey(Key::DOWN, true);
    // A ledge gives way 74 frames after its wobble, so it still holds for this whole second. It
    // goes during the next one, when Down is released, and the hero must stay out then too.
    EXPECT_FALSE(RunUntil(isTaken, 1));
    SetKey(Key::DOWN, false);
    EXPECT_FALSE(RunUntil(isTaken, 1));

    SetKey(Key::DOWN, true);
    // Has to happen before the ledges form again, 115 frames after they went. The key is pressed
    // at about frame 120, well short of 189.
    EXPECT_TRUE(RunUntil(isTaken, 0.5f));
    EXPECT_TRUE(RunUntil([&] { return Feet().y < 1; }, 3));
}

TEST_F(MechanismsTest, ASawSetsOffABombAtOnce) {
    Put("SawSwitched", 8).Get<OnPath>()->path.emplace();
    PlaceBomb({8 * 16 - 6, 1});
    RunSeconds(1);
    EXPECT_TRUE(Bombs().empty());
}

TEST_F(MechanismsTest, ABeltPushesEachBodyOnceAndRestsDuringAPan) {
    Put("ConveyorLeft", -1, -1);
    Messenger<>::Broadcast("PanPause");
    RunFrames(10);
    EXPECT_EQ(Feet().x, 0);
    Messenger<>::Broadcast("PanResume");
    // Thirteen frames of belt move the hero 8 units to the left. Pushed twice a frame, he would be
    // near -16.
    RunFrames(13);
    EXPECT_NEAR(Feet().x, -8, 0.7f);
    EXPECT_TRUE(Flow().CurrentRoom()->m_HasConveyorBelt);
}

TEST_F(MechanismsTest, ALedgeCrumblesOnTimeHoweverOftenItIsTouched) {
    CrumbleTile& ledge = *Put("CrumbleLedge", 5, 3).Get<CrumbleTile>();
    const auto stepsUntilSolidIs = [&](bool solid) {
        int steps = 0;
        // The cap of 999 ends the loop, and fails the test, if the ledge never changes.
        for (; ledge.Get<Collider>()->IsEnabled() != solid && steps < 999; ++steps) RunFrames();
        return steps;
    };
    ledge.Wobble();
    RunFrames(30);
    ledge.Wobble();
    // The second wobble, at frame 30, must not start the time again; that would make the sum 104.
    EXPECT_EQ(30 + stepsUntilSolidIs(false), 74);
    EXPECT_EQ(stepsUntilSolidIs(true), 115);
    EXPECT_EQ(ledge.Owner().GetLayer(), "CloudPlatform");
}

TEST_F(MechanismsTest, ALedgeCrumbledWithoutAWobbleFormsAgain) {
    CrumbleTile& ledge = *Put("CrumbleLedge", 5, 3).Get<CrumbleTile>();
    ledge.Crumble();
    // Crumble called directly must start the return by itself. It takes 115 frames, just inside
    // these two seconds.
    EXPECT_TRUE(RunUntil([&] { return ledge.Get<Collider>()->IsEnabled(); }, 2));
}

TEST_F(MechanismsTest, AHeroWhoWalksFromLiftToLiftAndOffIsFreeAgain) {
    const Object& first = PutLift(0, -1);
    const Object& second = PutLift(2, -1);
    RunFrames(2);
    EXPECT_EQ(Hero().Owner().Parent(), &first);
    Walk(Key::RIGHT, 28);
    // Leaving the first lift must not clear the parent that the second has already set, in
    // whichever order the two contacts are noticed.
    EXPECT_EQ(Hero().Owner().Parent(), &second);
    Walk(Key::RIGHT, 40);
    EXPECT_EQ(Hero().Owner().Parent(), nullptr);
}

TEST_F(MechanismsTest, AReloadWhileRidingALiftLeavesOneHeroAndNoBomb) {
    PutLift(0, -1);
    Lay(1);
    // The hero is a child of the lift at this moment, so the room's objects and the hero have to
    // be sorted out without losing or doubling him.
    Flow().ReloadRoom();
    RunSeconds(2.2f);
    EXPECT_EQ(Scenes::FindAll<Player>().size(), 1u);
    EXPECT_TRUE(Bombs().empty());
}

TEST_F(MechanismsTest, ALampCreaksOnlyWhileItSwingsWide) {
    Put("SwingingLamp", 5, 4);
    const auto creaks = [] { return CountPlaying("Lamp_creak") > 0; };
    EXPECT_FALSE(RunUntil(creaks, 1));
    // The blast at 64 is close enough to the lamp in column 5 to set it swinging.
    PlaceBomb({64, 1}).Explode(false);
    EXPECT_TRUE(RunUntil(creaks, 2));
    RunSeconds(20);
    EXPECT_FALSE(RunUntil(creaks, 3));
}

TEST_F(MechanismsTest, AGarlandFarFromTheHeroHangsFromBothHooks) {
    const Object& garland = Put("Garland", 8, 20);
    RunSeconds(1);
    const Object& lastSection = garland.Child(garland.ChildCount() - 1);
    // Three units of slack allow for the sag and length of the last section.
    EXPECT_LT(Distance(lastSection.Position(), garland.FindChild("far_hook")->Position()), 3);
}

TEST_F(MechanismsTest, AChainSwingsWhenWalkedThroughAndComesToRest) {
    const Object& chain = Put("Chain", 2, 3);
    const Object& weight = chain.Child(chain.ChildCount() - 1);
    const float restX = weight.Position().x;
    Walk(Key::RIGHT, 36);
    EXPECT_GT(weight.Position().x, restX + 5);
    // Takes the hero clear of the chain, so that nothing touches it while it settles.
    Walk(Key::RIGHT, 30);
    RunSeconds(6);
    EXPECT_NEAR(weight.Position().x, restX, 0.5f);
}

}  // namespace
}  // namespace skarvel
