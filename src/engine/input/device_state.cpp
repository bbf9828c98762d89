/*
 * Folds device events into the state that one frame reads. `BeginFrame` must run first: it turns
 * the last frame's changes into the past, and `TryApply` then takes events one at a time, picking
 * the overload by the event's type. A false result means that the event was not used and has to be
 * offered again after the next `BeginFrame`.
 */
#include "engine/input/device_state.h"

#include <algorithm>

namespace skarvel {
namespace {

constexpr size_t USUAL_FINGER_LIMIT = 10;

}  // namespace

DeviceState::DeviceState() {
    touches.reserve(USUAL_FINGER_LIMIT);
}

void DeviceState::BeginFrame() {
    keys.BeginFrame();
    padButtons.BeginFrame();
    padsChanged = false;
    mouseMoved = false;
    // Lifted touches go before the phases are rewritten, since `MOVED` would hide that they ended.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches) touch.phase = TouchPhase::MOVED;
}

const Touch* DeviceState::PointingFinger() const {
    return touches.empty() ? nullptr : &touches.back();
}

bool DeviceState::TryApply(const InputEvent& event) {
    return std::visit([this](const auto& change) { return TryApply(change); }, event);
}

bool DeviceState::TryApply(const KeyChange& change) {
    return keys.TrySet(change.key, change.down);
}

bool DeviceState::TryApply(const PadButtonChange& change) {
    return padButtons.TrySet(change.button, change.down);
}

bool DeviceState::TryApply(const PadAxisChange& change) {
    padAxes[static_cast<size_t>(change.axis)] = std::clamp(change.value, -1.0f, 1.0f);
    return true;
}

bool DeviceState::TryApply(const PadConnection& connection) {
    // A disconnection with no connection before it leaves the count at 0.
    padCount = std::max(0, padCount + (connection.connected ? 1 : -1));
    padsChanged = true;
    if (!connection.connected) {
        // A gamepad that is pulled out cannot report that its stick was let go.
        padButtons.ReleaseAll();
        padAxes = {};
    }
    return true;
}

bool DeviceState::TryApply(const Touch& touch) {
    const auto known = std::ranges::find(touches, touch.finger, &Touch::finger);
    if (known == touches.end()) {
        // An unknown finger that is not coming down, such as the hovering mouse, adds no touch but
        // can still move the pointer below.
        if (touch.phase == TouchPhase::BEGAN) touches.push_back(touch);
    } else if (known->phase == TouchPhase::MOVED) {
        *known = touch;
    } else {
        // The touch already began or ended in this frame. A tap whose end arrives at once
        // therefore shows `BEGAN` now and `ENDED` in the next frame.
        return false;
    }

    const int pointing = PointingFinger() ? PointingFinger()->finger : MOUSE_FINGER;
    if (touch.finger == pointing && touch.position != mousePosition) {
        mousePosition = touch.position;
        mouseMoved = true;
    }
    return true;
}

}  // namespace skarvel
