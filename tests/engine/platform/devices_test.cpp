/*
 * Drives Devices with SDL events and reads the outcome from the static Input. The gamepad test
 * sets the state of a virtual pad, pumps SDL's queue through Translate and runs a frame before it
 * looks. The pointer test builds its events by hand and gives them straight to Translate, past the
 * queue.
 */
#include "engine/platform/devices.h"

#include <SDL2/SDL.h>

#include "engine/platform/window.h"
#include "support/engine_test.h"

namespace skarvel {
namespace {

/// SDL's virtual gamepad takes the same way through its drivers as one on a cable.
class GamepadTest : public EngineTest {
protected:
    GamepadTest() {
        // Without this hint SDL drops joystick input while no window of the program has the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_VirtualJoystickDesc pad{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                    .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                    .naxes = SDL_CONTROLLER_AXIS_MAX,
                                    .nbuttons = PAD_BUTTON_COUNT,
                                    .userdata = &m_Motors};
        // SDL hands userdata back as the first argument, so the strengths land in m_Motors; 0
        // reports success.
        pad.Rumble = [](void* motors, Uint16 left, Uint16 right) {
            *static_cast<std::pair<int, int>*>(motors) = {left, right};
            return 0;
        };
        m_Index = SDL_JoystickAttachVirtualEx(&pad);
        RunFrameWithEvents();
    }

    void RunFrameWithEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) m_Devices.Translate(event);
        RunFrames();
    }

    // SDL finds a joystick by its instance only once it has been opened, so this works after the
    // constructor has passed the plugging-in event to Devices, and no longer once the pad is
    // detached.
    SDL_Joystick* Pad() const { return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(m_Index)); }

    std::pair<int, int> m_Motors;
    Devices m_Devices;
    int m_Index = 0;
};

TEST_F(GamepadTest, PlaysAndRumblesFromBeingPluggedInUntilItIsPulledOut) {
    // Pads that the machine has of its own may count too, so the test compares with this number
    // instead of with 1.
    const int pluggedIn = Input::GamepadCount();
    SDL_JoystickSetVirtualButton(Pad(), SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // SDL's stick has its minimum at the top, while "Vertical" grows upwards, so the minimum reads
    // as 1.
    SDL_JoystickSetVirtualAxis(Pad(), SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    RunFrameWithEvents();
    EXPECT_TRUE(Input::Pressed("Action"));
    EXPECT_EQ(Input::Axis("Vertical"), 1);

    // A strength of 2 is held to the motor's full 0xffff, and reaches it without a frame in
    // between.
    m_Devices.Rumble({.left = 2, .right = 0, .seconds = 1});
    EXPECT_EQ(m_Motors, std::pair(0xffff, 0));

    // The button and the stick are still held here and the test never releases them, so losing the
    // pad has to clear them.
    SDL_JoystickDetachVirtual(m_Index);
    RunFrameWithEvents();
    EXPECT_EQ(Input::GamepadCount(), pluggedIn - 1);
    EXPECT_FALSE(Input::AnyHeld());
    EXPECT_EQ(Input::Axis("Vertical"), 0);
}

/// The window moving, growing or changing mode under a pointer at rest brings the pointer into it, or has SDL say again
/// where it is, which is no motion.
TEST_F(EngineTest, OnlyThePointersOwnMotionMovesIt) {
    const Window window({.size = {200, 100}, .offscreen = true});
    Devices devices;
    const Uint32 id = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    const auto frameWith = [&](std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) devices.Translate(event);
        RunFrames();
        return Input::MouseMoved();
    };
    const SDL_Event entered{.window = {.type = SDL_WINDOWEVENT, .windowID = id, .event = SDL_WINDOWEVENT_ENTER}};
    const auto motionTo = [&](int x, int y) {
        return SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .windowID = id, .x = x, .y = y}};
    };

    EXPECT_FALSE(frameWith({entered, motionTo(50, 50)}));
    EXPECT_TRUE(frameWith({motionTo(100, 50)}));
    EXPECT_EQ(Input::MousePosition(), (Vec2{0.5f, 0.5f}));
    // The first place told after entering is no motion: the position stays at (100 / 200, 50 /
    // 100).
    EXPECT_FALSE(frameWith({entered, motionTo(20, 20)}));
    EXPECT_EQ(Input::MousePosition(), (Vec2{0.5f, 0.5f}));
    // Only the first motion after entering is swallowed; the step from 20 to 22 counts.
    EXPECT_TRUE(frameWith({entered, motionTo(20, 20), motionTo(22, 20)}));
    EXPECT_FALSE(frameWith({motionTo(22, 20)}));
}

}  // namespace
}  // namespace skarvel
