/*
 * Toggles doors in an arena, lets time run, and compares the door's state with its slab's
 * collider, which blocks the way while the door is closed. A toggle takes effect after a delay, so
 * calls made before time runs act together.
 */
#include "engine/physics/collider.h"
#include "objects/doors/door.h"
#include "support/arena_test.h"

namespace skarvel {
namespace {

using DoorsTest = ArenaTest;

TEST_F(DoorsTest, TogglesWithinADoorsDelayCancelInPairs) {
    for (int toggles = 1; toggles <= 4; ++toggles) {
        // Each round puts its door two columns further on, at 2, 4, 6 and 8. One or three toggles
        // open it; two or four leave it closed.
        Door& door = *Put("Door", 2 * toggles).Get<Door>();
        for (int toggle = 0; toggle < toggles; ++toggle) door.ToggleFunction();
        RunSeconds(2);
        EXPECT_EQ(door.m_Opened, toggles % 2 == 1) << toggles;
        EXPECT_EQ(door.Owner().FindChild("slab")->Get<Collider>()->IsEnabled(), !door.m_Opened) << toggles;
    }
}

TEST_F(DoorsTest, AResetForgetsAToggleThatWasWaiting) {
    Door& door = *Put("Door", 3).Get<Door>();
    door.ToggleFunction();
    door.ToggleFunction();
    door.Reset();
    door.ToggleFunction();
    RunSeconds(2);
    EXPECT_TRUE(door.m_Opened);
}

TEST_F(DoorsTest, ADoorThatTurnsBackDropsItsEarlierMove) {
    Door& door =
        *Make("Slow: {base: DoorOpen, components: {Door: {m_MoveDuration: 2}}}", m_Origin + Vec2{64, 16}).Get<Door>();
    door.ToggleFunction();
    // The closing move takes 2 seconds, so it is still under way when the second toggle turns it
    // round. Were it kept, its end would switch the collider on within the 3 seconds that follow.
    RunSeconds(0.5f);
    door.ToggleFunction();
    RunSeconds(3);
    EXPECT_FALSE(door.Owner().FindChild("slab")->Get<Collider>()->IsEnabled());
}

TEST_F(DoorsTest, AClosingDoorCrushesAHeroUnderIt) {
    Door& door = *Put("DoorOpen", 2).Get<Door>();
    Hero().SetPosition({door.Position().x + 8, m_Origin.y});
    door.ToggleFunction();
    EXPECT_TRUE(RunUntil(IsDead, 1));
}

TEST_F(DoorsTest, ALeftwardDoorLetsTheHeroOutButNotBack) {
    const float doorX = Put("OneWayDoorLeft", -3).Position().x;
    Walk(Key::LEFT, 70);
    EXPECT_LT(Hero().Position().x, doorX);
    // More steps back than were taken out, so it is the door that stops the hero and not the
    // length of the walk.
    Walk(Key::RIGHT, 120);
    EXPECT_LT(Hero().Position().x, doorX);
}

}  // namespace
}  // namespace skarvel
