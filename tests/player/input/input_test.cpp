/*
 * Feeds touches, mouse moves and keys to the engine's input and checks what the hero's reader
 * makes of them: a direction to walk in and whether the action was triggered. Each touch is
 * followed by one frame, because the reader updates only as frames run. Touch positions are given
 * as fractions, so a move of 0.02 is a slight one.
 */
#include "engine/input/input.h"

#include "core/bus/messenger.h"
#include "support/arena_test.h"

namespace skarvel {
namespace {

using Move = PlayerInput::INPUTMOVEMENT;
using enum TouchPhase;

class PlayerInputTest : public ArenaTest {
protected:
    PlayerInput& Reader() { return *Hero().m_InputController; }

    /// One frame in which a finger does something.
    Move Finger(int finger, TouchPhase phase, float x) {
        Input::Feed(Touch{finger, phase, {x, 0.4f}});
        RunFrames();
        return Reader().InputState();
    }

    // Lifts the finger and tells whether that counted as a tap. The action is read straight after
    // the frame of the lift, before another frame can change it.
    bool LiftTaps(int finger, float x) {
        Finger(finger, ENDED, x);
        return Reader().Action();
    }
};

TEST_F(PlayerInputTest, ADragWalksTurnsAndStopsAndIsNoTapEvenWhenItComesBack) {
    Finger(1, BEGAN, 0.3f);
    EXPECT_EQ(Finger(1, MOVED, 0.32f), Move::NONE);
    EXPECT_EQ(Finger(1, MOVED, 0.6f), Move::RIGHT);
    RunFrames(3);
    EXPECT_EQ(Reader().InputState(), Move::RIGHT);
    // 0.53 is still far to the right of the start at 0.3, yet it means LEFT: direction is judged
    // from a point that follows the finger. Going back by 0.02 then falls within the slack and
    // gives NONE.
    EXPECT_EQ(Finger(1, MOVED, 0.53f), Move::LEFT);
    EXPECT_EQ(Finger(1, MOVED, 0.55f), Move::NONE);
    EXPECT_FALSE(LiftTaps(1, 0.55f));

    Finger(1, BEGAN, 0.3f);
    EXPECT_TRUE(LiftTaps(1, 0.32f));
}

TEST_F(PlayerInputTest, ASecondFingerLaysWhileTheFirstWalks) {
    Finger(1, BEGAN, 0.3f);
    Finger(1, MOVED, 0.2f);
    Finger(2, BEGAN, 0.8f);
    EXPECT_TRUE(LiftTaps(2, 0.8f));
    EXPECT_EQ(Reader().InputState(), Move::LEFT);
}

TEST_F(PlayerInputTest, OfTwoDragsTheRightwardOneSteersAndTheOtherBecomesAButton) {
    Finger(1, BEGAN, 0.3f);
    Finger(1, MOVED, 0.2f);
    Finger(2, BEGAN, 0.7f);
    EXPECT_EQ(Finger(2, MOVED, 0.8f), Move::RIGHT);
    // Finger 1 has dragged by 0.1, which would rule out a tap if it still steered. Having lost the
    // steering to finger 2, it counts as a button.
    EXPECT_TRUE(LiftTaps(1, 0.2f));

    // The steering finger is now the first in the list, and must not lose its stick to the next tap.
    RunFrames();
    Finger(3, BEGAN, 0.2f);
    EXPECT_TRUE(LiftTaps(3, 0.2f));
    EXPECT_EQ(Finger(2, MOVED, 0.7f), Move::LEFT);
}

TEST_F(PlayerInputTest, TheMouseCanStandInForAFinger) {
    Reader().SetMode(PlayerInput::INPUTMODE::SIMULATED_TOUCH);
    Finger(MOUSE_FINGER, BEGAN, 0.3f);
    EXPECT_TRUE(LiftTaps(MOUSE_FINGER, 0.3f));
    Finger(MOUSE_FINGER, BEGAN, 0.3f);
    EXPECT_EQ(Finger(MOUSE_FINGER, MOVED, 0.4f), Move::RIGHT);
}

TEST_F(PlayerInputTest, PlayHidesAMouseAtRestAndThePauseBringsItBack) {
    Input::Feed(Touch{MOUSE_FINGER, MOVED, {0.5f, 0.5f}});
    RunSeconds(Input::POINTER_REST_SECONDS - 0.2f);
    EXPECT_TRUE(Input::PointerShown());
    RunSeconds(0.3f);
    EXPECT_FALSE(Input::PointerShown());

    Input::Feed(Touch{MOUSE_FINGER, MOVED, {0.6f, 0.5f}});
    RunFrames();
    EXPECT_TRUE(Input::PointerShown());
    // The pointer must be hidden again before the pause, or the last check would hold without the
    // pause doing anything.
    RunSeconds(Input::POINTER_REST_SECONDS + 0.1f);
    Messenger<>::Broadcast("PausePressed");
    RunFrames(2);
    EXPECT_TRUE(Input::PointerShown());
}

TEST_F(PlayerInputTest, ScriptsTakeOverAndHandBack) {
    SetKey(Key::LEFT, true);
    // The order matters, as each event acts on the state left by the one before, with LEFT held
    // throughout. AutoRight overrides the key, ResetInput gives control back to it, and
    // EnableInput undoes DisableInput.
    const std::pair<const char*, Move> EVENTS[] = {{"AutoRight", Move::RIGHT},   {"AutoStop", Move::NONE},
                                                   {"ResetInput", Move::LEFT},   {"AutoRight", Move::RIGHT},
                                                   {"DisableInput", Move::NONE}, {"EnableInput", Move::LEFT},
                                                   {"PausePressed", Move::LEFT}};
    for (const auto& [event, move] : EVENTS) {
        Messenger<>::Broadcast(event);
        RunFrames();
        EXPECT_EQ(Reader().InputState(), move) << event;
    }
    SetKey(Key::SPACE, true);
    RunFrames();
    EXPECT_FALSE(Reader().Action()) << "while paused";
}

}  // namespace
}  // namespace skarvel
