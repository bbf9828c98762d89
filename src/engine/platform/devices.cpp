#include "engine/platform/devices.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/log.h"

namespace skarvel {
namespace {

// Our numbers for keys, buttons and sticks are SDL's, so a cast translates them.
static_assert(KEY_COUNT == SDL_NUM_SCANCODES && static_cast<int>(Key::UP) == SDL_SCANCODE_UP);
static_assert(static_cast<int>(PadButton::DPAD_RIGHT) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(PadAxis::RIGHT_Y) == SDL_CONTROLLER_AXIS_RIGHTY);

/// Pushing a stick this far shows that someone holds its gamepad.
constexpr float DELIBERATE_PUSH = 0.3f;

void FeedMouse(Uint32 windowId, int x, int y, TouchPhase phase) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) return;
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    const Vec2 position{static_cast<float>(x) / static_cast<float>(width),
                        1 - static_cast<float>(y) / static_cast<float>(height)};
    Input::Feed(Touch{MOUSE_FINGER, phase, position});
}

void FeedFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A touchpad reports its fingers too, but they are the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    Input::Feed(Touch{static_cast<int>(event.fingerId & SDL_MAX_SINT32), phase, {event.x, 1 - event.y}});
}

Uint16 MotorSpeed(float strength) {
    return static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * SDL_MAX_UINT16);
}

}  // namespace

Devices::Devices() {
    // `Input` lets mouse and finger stand in for each other; SDL doing so too would double every tap.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Gamepads will not work: {}", SDL_GetError());
}

Devices::~Devices() {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Devices::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return Input::Feed(KeyChange{static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_ENTER) m_PointerEntering = true;
            return;
        case SDL_MOUSEMOTION:
            if (!IsOwnMotion(event.motion)) return;
            return FeedMouse(event.motion.windowID, event.motion.x, event.motion.y, TouchPhase::MOVED);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return FeedMouse(event.button.windowID, event.button.x, event.button.y,
                             event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::BEGAN : TouchPhase::ENDED);
        case SDL_FINGERDOWN:
            return FeedFinger(event.tfinger, TouchPhase::BEGAN);
        case SDL_FINGERMOTION:
            return FeedFinger(event.tfinger, TouchPhase::MOVED);
        case SDL_FINGERUP:
            return FeedFinger(event.tfinger, TouchPhase::ENDED);
        case SDL_CONTROLLERDEVICEADDED:
            return PlugIn(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED:
            return PullOut(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return Input::Feed(
                PadButtonChange{static_cast<PadButton>(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN});
        case SDL_CONTROLLERAXISMOTION:
            return MoveStick(event.caxis.which, event.caxis.axis, event.caxis.value);
        default:
            return;
    }
}

// When the window moves, grows or changes mode under a pointer at rest, SDL reports the pointer's entering it, or again
// where it last was in it, as a motion.
bool Devices::IsOwnMotion(const SDL_MouseMotionEvent& motion) {
    const PointerPlace place{motion.windowID, motion.x, motion.y};
    const bool isRepeated = place == std::exchange(m_PointerPlace, place);
    return !std::exchange(m_PointerEntering, false) && !isRepeated;
}

void Devices::Rumble(const RumbleRequest& request) const {
    const auto milliseconds = static_cast<Uint32>(std::max(request.seconds, 0.0f) * 1000);
    for (const int32_t pad : m_Pads) {
        SDL_GameControllerRumble(SDL_GameControllerFromInstanceID(pad), MotorSpeed(request.left),
                                 MotorSpeed(request.right), milliseconds);
    }
}

void Devices::ShowPointer(bool shown) {
    if (std::exchange(m_PointerShown, shown) != shown) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void Devices::PlugIn(int deviceIndex) {
    const int32_t pad = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (std::ranges::count(m_Pads, pad) > 0 || !SDL_GameControllerOpen(deviceIndex)) return;
    m_Pads.push_back(pad);
    Input::Feed(PadConnection{true});
}

void Devices::PullOut(int32_t pad) {
    if (std::erase(m_Pads, pad) == 0) return;
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad));
    Input::Feed(PadConnection{false});
}

void Devices::MoveStick(int32_t pad, int axis, int position) {
    if (axis >= static_cast<int>(PAD_AXIS_COUNT)) return;
    const float value = static_cast<float>(position) / SDL_JOYSTICK_AXIS_MAX;
    // The tremor of a second gamepad lying on the table must not centre the stick of the one in use.
    if (std::abs(value) > DELIBERATE_PUSH) m_PadInHand = pad;
    if (pad != m_PadInHand) return;

    const auto stick = static_cast<PadAxis>(axis);
    const bool pointsDown = stick == PadAxis::LEFT_Y || stick == PadAxis::RIGHT_Y;
    Input::Feed(PadAxisChange{stick, pointsDown ? -value : value});
}

}  // namespace skarvel
