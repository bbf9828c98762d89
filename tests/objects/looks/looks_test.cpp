/*
 * Checks what an object's looks do over time, in draw order, facing, blinking and scrolling, by
 * running frames and reading its sprite renderer.
 */
#include "engine/render/sprite_renderer.h"
#include "objects/looks/draw_order.h"
#include "objects/looks/sprite_flicker.h"
#include "support/game_test.h"
#include "support/white_sprite.h"

namespace skarvel {
namespace {

using LooksTest = GameTest;

TEST_F(LooksTest, EachInstanceGetsItsOwnBandOfOrders) {
    // A pair uses two orders, so the next pair starts 2 higher and the hats get 1, 3 and 5.
    for (int expected : {0, 2, 4}) {
        const Object& thing = Make(R"(
Pair:
  components: {SpriteRenderer: {}, DepthInc: {spriteRenderers: [., hat]}}
  children: {hat: {components: {SpriteRenderer: {order: 1}}}})");
        RunFrames();
        EXPECT_EQ(thing.FindChild("hat")->Get<SpriteRenderer>()->sortingOrder, expected + 1);
    }
}

TEST_F(LooksTest, AJitteringBodyFlipsOnlyOnceInHalfASecond) {
    Object& thing = MakeSpriteWith("FaceInDirection: {m_Renderer: .}");
    for (int frame = 1; frame < 30; ++frame) {
        // Odd frames step left and even ones back right. The first step flips the sprite, and the
        // steps to the right must not undo that before half a second is over.
        thing.SetPosition({frame % 2 == 1 ? -1.0f : 0.0f, 0});
        RunFrames();
        ASSERT_TRUE(thing.Get<SpriteRenderer>()->flipX);
    }
    // Carries the count past 30 frames since the flip, so the next move to the right may turn the
    // body.
    RunFrames(5);
    thing.SetPosition({5, 0});
    RunFrames();
    EXPECT_FALSE(thing.Get<SpriteRenderer>()->flipX);
}

TEST_F(LooksTest, AFlickerBlinksForItsDurationAndEndsShown) {
    const Object& thing = MakeSpriteWith(
        "SpriteFlicker: {m_SpriteRen: ., m_Duration: 0.38, m_Frequency: 10, m_IsOnAtEnd: true, "
        "m_PlayOnAwake: true}");
    std::string shown;
    // Three frames in, the samples fall in the middle of each tenth of a second, at 0.05, 0.15 and
    // so on. The blinking ends at 0.38, so the last two samples show the sprite.
    RunFrames(3);
    for (int tenth = 0; tenth < 6; ++tenth, RunFrames(6)) shown += thing.Get<SpriteRenderer>()->IsEnabled() ? '#' : '.';
    EXPECT_EQ(shown, "#.#.##");
}

TEST_F(LooksTest, ScrollingChangesOnlyItsOwnCopyOfAMaterial) {
    const Object& belt = Make("Belt: {components: {SpriteRenderer: {material: scroll}, TextureScroll: {}}}");
    RunFrames(30);
    EXPECT_NEAR(belt.Get<SpriteRenderer>()->material.GetFloat("_PosY"), 0.2f, 0.001f);
    // The shared material must stay at 0, or other users of it would scroll too.
    EXPECT_EQ(Material::Named("scroll").GetFloat("_PosY"), 0);
}

}  // namespace
}  // namespace skarvel
