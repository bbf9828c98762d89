/*
 * Disturbs a lamp, a garland and a chain, and checks how they hang, swing and settle.
 */
#include "support/arena_test.h"
#include "support/sounds.h"

namespace skarvel {
namespace {

using HangingTest = ArenaTest;

TEST_F(HangingTest, ALampCreaksOnlyWhileItSwingsWide) {
    Put("SwingingLamp", 5, 4);
    const auto creaks = [] { return CountPlaying("Lamp_creak") > 0; };
    // RunUntil gives false only if the condition never held in the time allowed, so this proves
    // silence before the blast, as the last check does after it.
    EXPECT_FALSE(RunUntil(creaks, 1));
    PlaceBomb({64, 1}).Explode(false);
    EXPECT_TRUE(RunUntil(creaks, 2));
    RunSeconds(20);
    EXPECT_FALSE(RunUntil(creaks, 3));
}

TEST_F(HangingTest, AGarlandFarFromTheHeroHangsFromBothHooks) {
    const Object& garland = Put("Garland", 8, 20);
    RunSeconds(1);
    // Relies on the last section being the garland's last child, after the hooks.
    const Object& lastSection = garland.Child(garland.ChildCount() - 1);
    EXPECT_LT(Distance(lastSection.Position(), garland.FindChild("far_hook")->Position()), 3);
}

TEST_F(HangingTest, AChainSwingsWhenWalkedThroughAndComesToRest) {
    const Object& chain = Put("Chain", 2, 3);
    const Object& weight = chain.Child(chain.ChildCount() - 1);
    // Read before the hero touches the chain: both the swing and the return to rest are measured
    // from here.
    const float restX = weight.Position().x;
    Walk(Key::RIGHT, 36);
    EXPECT_GT(weight.Position().x, restX + 5);
    Walk(Key::RIGHT, 30);
    RunSeconds(6);
    EXPECT_NEAR(weight.Position().x, restX, 0.5f);
}

}  // namespace
}  // namespace skarvel
