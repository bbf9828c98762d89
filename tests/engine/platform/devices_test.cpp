#include "engine/platform/devices.h"

#include <SDL2/SDL.h>

#include "support/engine_test.h"

namespace skarvel {
namespace {

/// SDL's virtual gamepad takes the same way through its drivers as one on a cable.
class GamepadTest : public EngineTest {
protected:
    GamepadTest() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_VirtualJoystickDesc pad{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                    .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                    .naxes = SDL_CONTROLLER_AXIS_MAX,
                                    .nbuttons = PAD_BUTTON_COUNT,
                                    .userdata = &m_Motors};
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

    SDL_Joystick* Pad() const { return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(m_Index)); }

    std::pair<int, int> m_Motors;
    Devices m_Devices;
    int m_Index = 0;
};

TEST_F(GamepadTest, PlaysAndRumblesFromBeingPluggedInUntilItIsPulledOut) {
    const int pluggedIn = Input::GamepadCount();
    SDL_JoystickSetVirtualButton(Pad(), SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(Pad(), SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    RunFrameWithEvents();
    EXPECT_TRUE(Input::Pressed("Action"));
    EXPECT_EQ(Input::Axis("Vertical"), 1);

    m_Devices.Rumble({.left = 2, .right = 0, .seconds = 1});
    EXPECT_EQ(m_Motors, std::pair(0xffff, 0));

    SDL_JoystickDetachVirtual(m_Index);
    RunFrameWithEvents();
    EXPECT_EQ(Input::GamepadCount(), pluggedIn - 1);
    EXPECT_FALSE(Input::AnyHeld());
    EXPECT_EQ(Input::Axis("Vertical"), 0);
}

}  // namespace
}  // namespace skarvel
