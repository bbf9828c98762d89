/*
 * Puts lifts, saws, belts and crumbling ledges into the arena and checks what they do to the hero
 * and to bombs. The ledge and belt checks count in frames, 60 to the second, because they depend
 * on exact steps. The lift tests read the hero's parent object, which is the lift it rides on and
 * null once it has stepped off.
 */
#include "core/bus/messenger.h"
#include "core/physics_layers.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "levels/flow/level_start.h"
#include "levels/paths/on_path.h"
#include "levels/rooms/level.h"
#include "objects/platforms/crumble_tile.h"
#include "support/arena_test.h"

namespace skarvel {
namespace {

class PlatformsTest : public ArenaTest {
protected:
    /// One that stays where it is put.
    Object& PutLift(int column, int row) {
        Object& lift = Put("LiftSwitched", column, row);
        lift.Get<OnPath>()->path.emplace();
        return lift;
    }
};

TEST_F(PlatformsTest, ASawSetsOffABombAtOnce) {
    Put("SawSwitched", 8).Get<OnPath>()->path.emplace();
    // This is 122, six units short of the saw's column at 128. The one second that follows is
    // shorter than a bomb's fuse of about 2.5, so the fuse can't be what clears the bomb away.
    PlaceBomb({8 * 16 - 6, 1});
    RunSeconds(1);
    EXPECT_TRUE(Bombs().empty());
}

TEST_F(PlatformsTest, ABeltPushesEachBodyOnceAndRestsDuringAPan) {
    Put("ConveyorLeft", -1, -1);
    Messenger<>::Broadcast("PanPause");
    RunFrames(10);
    EXPECT_EQ(Feet().x, 0);
    Messenger<>::Broadcast("PanResume");
    RunFrames(13);
    // A second push in each frame would carry the hero about 16 units, far outside the tolerance.
    EXPECT_NEAR(Feet().x, -8, 0.7f);
    EXPECT_TRUE(Flow().CurrentRoom()->m_HasConveyorBelt);
}

TEST_F(PlatformsTest, ALedgeCrumblesOnTimeHoweverOftenItIsTouched) {
    CrumbleTile& ledge = *Put("CrumbleLedge", 5, 3).Get<CrumbleTile>();
    const auto stepsUntilSolidIs = [&](bool solid) {
        int steps = 0;
        for (; ledge.Get<Collider>()->IsEnabled() != solid && steps < 999; ++steps) RunFrames();
        return steps;
    };
    ledge.Wobble();
    RunFrames(30);
    // This second touch must not start the time over: a restart would give 30 + 74 = 104 steps
    // instead of 74.
    ledge.Wobble();
    EXPECT_EQ(30 + stepsUntilSolidIs(false), 74);
    EXPECT_EQ(stepsUntilSolidIs(true), 115);
    EXPECT_EQ(ledge.Owner().GetLayer(), Layer(layers::CLOUD_PLATFORM));
}

TEST_F(PlatformsTest, ALedgeCrumbledWithoutAWobbleFormsAgain) {
    CrumbleTile& ledge = *Put("CrumbleLedge", 5, 3).Get<CrumbleTile>();
    ledge.Crumble();
    EXPECT_TRUE(RunUntil([&] { return ledge.Get<Collider>()->IsEnabled(); }, 2));
}

TEST_F(PlatformsTest, AHeroWhoWalksFromLiftToLiftAndOffIsFreeAgain) {
    const Object& first = PutLift(0, -1);
    const Object& second = PutLift(2, -1);
    RunFrames(2);
    EXPECT_EQ(Hero().Owner().Parent(), &first);
    Walk(Key::RIGHT, 28);
    EXPECT_EQ(Hero().Owner().Parent(), &second);
    Walk(Key::RIGHT, 40);
    EXPECT_EQ(Hero().Owner().Parent(), nullptr);
}

TEST_F(PlatformsTest, AReloadWhileRidingALiftLeavesOneHeroAndNoBomb) {
    PutLift(0, -1);
    Lay(1);
    Flow().ReloadRoom();
    RunSeconds(2.2f);
    EXPECT_EQ(Scenes::FindAll<Player>().size(), 1u);
    EXPECT_TRUE(Bombs().empty());
}

}  // namespace
}  // namespace skarvel
