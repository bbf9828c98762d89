/*
 * Feeds made-up key, gamepad and touch events to Input and checks what the game sees frame by
 * frame. FrameWith puts all its events into one frame, and a plain RunFrames then shows how Input
 * carries on without new ones. State lasts from frame to frame, so a key or finger stays down
 * until an event lets it go. The actions and axes are asked for by name, while touches and the
 * mouse share one set of fingers.
 */
#include "engine/input/input.h"

#include "engine/data/data_error.h"
#include "support/engine_test.h"

namespace skarvel {
namespace {

class InputTest : public EngineTest {
protected:
    void FrameWith(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) Input::Feed(event);
        RunFrames(1);
    }
};

TEST_F(InputTest, PressesShorterThanAFrameAreEachSeen) {
    const KeyChange down{Key::SPACE, true};
    const KeyChange up{Key::SPACE, false};
    FrameWith({down, up, down, up});

    int presses = 0;
    // The frame run by FrameWith is looked at first, and each further frame after its own run.
    // Both presses arrived in a single frame, so Input has to spread them out for each to be
    // counted.
    for (int frame = 0; frame < 6; ++frame, RunFrames(1)) presses += Input::Pressed("Action");
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(Input::AnyHeld());
}

TEST_F(InputTest, KeyRepeatIsNoPress) {
    FrameWith({KeyChange{Key::SPACE, true}});
    // A second down event without an up between them is what a held key sends when it repeats.
    FrameWith({KeyChange{Key::SPACE, true}});
    EXPECT_FALSE(Input::Pressed("Action"));
    EXPECT_TRUE(Input::Held("Action"));
}

TEST_F(InputTest, OfTwoOppositeKeysTheLaterCounts) {
    FrameWith({KeyChange{Key::RIGHT, true}});
    FrameWith({KeyChange{*KeyNamed("A"), true}});
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    // RIGHT was never released, so it takes effect again as soon as A is let go.
    FrameWith({KeyChange{*KeyNamed("A"), false}});
    EXPECT_EQ(Input::Axis("Horizontal"), 1);
}

TEST_F(InputTest, AStickTremblingAtItsDeadZoneStepsOnce) {
    int steps = 0;
    // The step comes at 0.51. Falling back to 0.49 or 0.48 does not end the push, so neither 0.52
    // nor 0.9 counts as a new one.
    for (const float push : {0.2f, 0.51f, 0.49f, 0.52f, 0.48f, 0.9f}) {
        FrameWith({PadAxisChange{PadAxis::LEFT_Y, push}});
        steps += Input::AxisPressed("Vertical");
    }
    EXPECT_EQ(steps, 1);
}

TEST_F(InputTest, AGamepadPulledOutLetsGo) {
    FrameWith({PadConnection{true}, PadAxisChange{PadAxis::LEFT_X, 1}, PadButtonChange{PadButton::SOUTH, true}});
    EXPECT_EQ(Input::Axis("Horizontal"), 1);
    EXPECT_TRUE(Input::Pressed("Action"));

    // No release events are fed for the stick or the button; the disconnection alone must clear
    // them.
    FrameWith({PadConnection{false}});
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_FALSE(Input::Held("Action"));
    EXPECT_EQ(Input::GamepadCount(), 0);
}

TEST_F(InputTest, ASwitchedOffMapHidesActionsButNotKeys) {
    Input::EnableActions(false);
    FrameWith({KeyChange{Key::SPACE, true}, KeyChange{Key::LEFT, true}});
    EXPECT_FALSE(Input::Pressed("Action"));
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_TRUE(Input::AnyPressed());
    // An unknown action is an error even while actions are switched off, rather than simply not
    // pressed.
    EXPECT_THROW(Input::Pressed("Jump"), DataError);
}

TEST_F(InputTest, AFlickWithinOneFrameBeginsWhereTheFingerLanded) {
    FrameWith({Touch{4, TouchPhase::BEGAN, {0.2f, 0.5f}}, Touch{4, TouchPhase::MOVED, {0.4f, 0.5f}},
               Touch{4, TouchPhase::ENDED, {0.6f, 0.5f}}});
    ASSERT_EQ(Input::Touches().size(), 1u);
    // The landing point and the press are shown first, although the finger has already moved and
    // lifted. The end position and the release follow one frame later, and only then does the
    // touch vanish.
    EXPECT_EQ(Input::Touches()[0].position.x, 0.2f);
    EXPECT_TRUE(Input::MousePressed());

    RunFrames(1);
    EXPECT_EQ(Input::MousePosition().x, 0.6f);
    EXPECT_TRUE(Input::MouseReleased());

    RunFrames(1);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, TheMouseIsAFingerOnlyWhileItsButtonIsDown) {
    // A move with no BEGAN before it is the mouse hovering: the pointer moves but no touch
    // appears.
    FrameWith({Touch{MOUSE_FINGER, TouchPhase::MOVED, {0.3f, 0.3f}}});
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_TRUE(Input::MouseMoved());

    FrameWith({Touch{MOUSE_FINGER, TouchPhase::BEGAN, {0.3f, 0.3f}}, Touch{0, TouchPhase::BEGAN, {0.9f, 0.9f}}});
    EXPECT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::MousePosition().x, 0.9f);
}

TEST_F(InputTest, TheFingerThatCameDownLastIsTheMouseWhileAThumbRests) {
    FrameWith({Touch{0, TouchPhase::BEGAN, {0.1f, 0.1f}}});
    FrameWith({Touch{1, TouchPhase::BEGAN, {0.7f, 0.5f}}});
    EXPECT_TRUE(Input::MousePressed());
    EXPECT_EQ(Input::MousePosition().x, 0.7f);

    // The tap's finger is still the mouse in the frame that lifts it, so the thumb's move to 0.2
    // must not show.
    FrameWith({Touch{0, TouchPhase::MOVED, {0.2f, 0.1f}}, Touch{1, TouchPhase::ENDED, {0.7f, 0.5f}}});
    EXPECT_TRUE(Input::MouseReleased());
    EXPECT_EQ(Input::MousePosition().x, 0.7f);

    // The resting thumb points again once the tap is over, but only from where it next goes.
    RunFrames(1);
    EXPECT_TRUE(Input::MouseHeld() && !Input::MousePressed() && !Input::MouseMoved());
    EXPECT_EQ(Input::MousePosition().x, 0.7f);
    FrameWith({Touch{0, TouchPhase::MOVED, {0.3f, 0.1f}}});
    EXPECT_EQ(Input::MousePosition().x, 0.3f);
}

}  // namespace
}  // namespace skarvel
