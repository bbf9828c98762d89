/*
 * Blasts a breakable wall, lets the hero die and return, and checks that the wall is drawn again
 * with the sprite it had before.
 */
#include "engine/render/sprite_renderer.h"
#include "support/small_world_test.h"

namespace skarvel {
namespace {

class BreakableWallTest : public SmallWorldTest {};

TEST_F(BreakableWallTest, AWallThatADeathRestoresLooksAsItDidBeforeItsBlast) {
    Play("........W");
    const Object& wall = *Scenes::FindByName("BreakableBlock_joined_0_mossy(Clone)");
    const SpriteRenderer& looks = *wall.Get<SpriteRenderer>();
    const std::string before = looks.sprite.Name();

    Blast(7);
    RunSeconds(1);
    // Unless the wall is really gone here, the checks below would prove nothing.
    ASSERT_FALSE(looks.IsEnabled());

    DieAndReturn();
    RunSeconds(1);
    EXPECT_TRUE(looks.IsEnabled());
    EXPECT_EQ(looks.sprite.Name(), before);
}

}  // namespace
}  // namespace skarvel
