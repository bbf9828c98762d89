/*
 * Tracks one finger from Press to Release, with Update turning the button into a stick once the
 * drag leaves the dead zone.
 */
#include "player/input/multistick.h"

namespace skarvel {

float TrailingOrigin(float origin, float thumb, float deadZone) {
    // Update compares strictly, so the margin keeps a still finger steering. Origin 0.50, thumb
    // 0.60 and dead zone 0.03 give 0.569, a drag of 0.031.
    constexpr float MARGIN = 0.001f;
    return Clamp(origin, thumb - deadZone - MARGIN, thumb + deadZone + MARGIN);
}

void Multistick::Press(Vec2 position, int finger) {
    state = State::BUTTON;
    tapDown = position;
    fingerID = finger;
    right = left = false;
}

void Multistick::Update(Vec2 position) {
    tapPos = position;
    if (state == State::NONE) return;
    right = Drag() > deadZone;
    left = Drag() < -deadZone;
    if (!right && !left) return;
    state = State::STICK;
    tapDown.x = TrailingOrigin(tapDown.x, position.x, deadZone);
}

bool Multistick::Release() {
    const bool tapped = state == State::BUTTON;
    state = State::NONE;
    fingerID = FINGER_OFF;
    right = left = false;
    return tapped;
}

}  // namespace skarvel
