/*
 * Puts pipe pieces into the arena and steers the hero to them: it walks on past an outlet, while a
 * pipe top takes it in once the mouth is clear and the down key is held.
 */
#include "objects/platforms/crumble_tile.h"
#include "support/arena_test.h"

namespace skarvel {
namespace {

using PipesTest = ArenaTest;

TEST_F(PipesTest, AnOutletNeverTakesTheHeroIn) {
    Put("PipeOutlet", 2, 2);
    Walk(Key::RIGHT, 60);
    EXPECT_GT(Feet().x, 80);
    EXPECT_LT(Feet().y, 1);
}

TEST_F(PipesTest, APipeUnderALedgeTakesTheHeroOnlyOnceThatHasGoneAndDownIsPressed) {
    const Vec2 mouth = Put("PipeTop", 3, 6).Position() + Vec2{16, 0};
    Put("PipeShaft", 3, 5);
    Put("PipeOutlet", 3, 4);
    for (int column : {3, 4}) Put("CrumbleLedge", column, 6).Get<CrumbleTile>()->Wobble();
    const auto isTaken = [&] { return Hero().Position().y < mouth.y - 4; };

    Hero().SetPosition(mouth + Vec2{0, 12});
    SetKey(Key::DOWN, true);
    // Wobbled ledges stay solid for 74 frames, so they still bar the mouth throughout this second
    // and are gone before the next one ends.
    EXPECT_FALSE(RunUntil(isTaken, 1));
    SetKey(Key::DOWN, false);
    EXPECT_FALSE(RunUntil(isTaken, 1));

    SetKey(Key::DOWN, true);
    EXPECT_TRUE(RunUntil(isTaken, 0.5f));
    EXPECT_TRUE(RunUntil([&] { return Feet().y < 1; }, 3));
}

}  // namespace
}  // namespace skarvel
