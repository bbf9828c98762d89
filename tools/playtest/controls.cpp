/*
 * Turns abstract controls into the input events of the chosen device. Every press and release goes
 * through Set, which remembers what is held and feeds an event only when that changes. Use, Steer
 * and ReleaseAll are built on it, while Reconnect resets the memory for an engine that starts
 * afresh.
 */
#include "controls.h"

#include <utility>

#include "engine/input/input.h"

namespace skarvel {
namespace {

struct Binding {
    const char* key;
    PadButton button;
};

/// In the order of `Control`.
constexpr Binding BINDINGS[] = {{"Left", PadButton::DPAD_LEFT}, {"Right", PadButton::DPAD_RIGHT},
                                {"Up", PadButton::DPAD_UP},     {"Down", PadButton::DPAD_DOWN},
                                {"Space", PadButton::SOUTH},    {"X", PadButton::EAST},
                                {"Escape", PadButton::START}};

constexpr int WALKING_FINGER = 0;
constexpr int TAPPING_FINGER = 1;
// In viewport units, and away from every button.
constexpr Vec2 WALKING_PLACE{0.2f, 0.1f};
constexpr Vec2 TAPPING_PLACE{0.8f, 0.1f};
// A walk to the left drags from x 0.2 to 0.14, one to the right to 0.26.
constexpr Vec2 DRAG{0.06f, 0};

}  // namespace

void Controls::Use(Device device) {
    // The releases must go out while the old device is still set, or they would reach the wrong
    // one.
    ReleaseAll();
    const bool hadGamepad = std::exchange(m_Device, device) == Device::GAMEPAD;
    // Only a change to or from the gamepad plugs or unplugs it; going from keys to touch feeds
    // nothing here.
    if (hadGamepad != (device == Device::GAMEPAD)) Input::Feed(PadConnection{!hadGamepad});
}

void Controls::Set(Control control, bool down) {
    const auto index = static_cast<size_t>(control);
    // This lets Steer be called at every decision without repeating the press.
    if (std::exchange(m_Down[index], down) == down) return;

    const bool points = m_Device == Device::TOUCH || m_Device == Device::MOUSE;
    if (m_Device == Device::GAMEPAD) {
        Input::Feed(PadButtonChange{BINDINGS[index].button, down});
    } else if (points && (control == Control::LEFT || control == Control::RIGHT)) {
        Drag(control == Control::LEFT ? -1 : 1, down);
    } else if (points && control == Control::ACTION) {
        Tap(down);
    } else {
        Input::Feed(KeyChange{*KeyNamed(BINDINGS[index].key), down});
    }
}

void Controls::Steer(int direction) {
    // The opposite side is let go first. On touch both sides share one finger, so a later release
    // would end the new drag.
    if (direction >= 0) Set(Control::LEFT, false);
    if (direction <= 0) Set(Control::RIGHT, false);
    if (direction != 0) Set(direction < 0 ? Control::LEFT : Control::RIGHT, true);
}

void Controls::ReleaseAll() {
    for (size_t index = 0; index < m_Down.size(); ++index) Set(static_cast<Control>(index), false);
}

void Controls::Reconnect() {
    // Cleared without feeding releases. If a control were still marked as held, the next press of
    // it would be swallowed.
    m_Down = {};
    if (m_Device == Device::GAMEPAD) Input::Feed(PadConnection{true});
}

int Controls::PointingFinger() const {
    return m_Device == Device::MOUSE ? MOUSE_FINGER : TAPPING_FINGER;
}

void Controls::Drag(int direction, bool down) const {
    const int finger = m_Device == Device::MOUSE ? MOUSE_FINGER : WALKING_FINGER;
    const Vec2 dragged = WALKING_PLACE + DRAG * static_cast<float>(direction);
    // The finger must land at the undragged place first, so that the move after it has a distance.
    if (down) Input::Feed(Touch{finger, TouchPhase::BEGAN, WALKING_PLACE});
    Input::Feed(Touch{finger, down ? TouchPhase::MOVED : TouchPhase::ENDED, dragged});
}

void Controls::Tap(bool down) const {
    Input::Feed(Touch{PointingFinger(), down ? TouchPhase::BEGAN : TouchPhase::ENDED, TAPPING_PLACE});
}

}  // namespace skarvel
