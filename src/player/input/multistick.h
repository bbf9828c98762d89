#pragma once

#include "engine/math/vec2.h"

namespace skarvel {

/// A finger on the screen: a sideways stick once it is dragged, a button until then. Positions are in viewport units.
struct Multistick {
    enum class State { NONE, BUTTON, STICK };
    static constexpr int FINGER_OFF = -100;

    void Press(Vec2 position, int finger);
    /// Follows the finger, and pulls the origin along behind it so that turning round takes only a short move.
    void Update(Vec2 position);
    /// Frees the stick, and says whether the touch was a tap.
    bool Release();
    float Drag() const { return tapPos.x - tapDown.x; }

    State state = State::NONE;
    Vec2 tapDown;  ///< The origin.
    Vec2 tapPos;
    float deadZone = 0.03f;
    int fingerID = FINGER_OFF;
    bool right = false;
    bool left = false;
};

/// Where a stick's origin goes when the thumb has left the dead zone: just far enough behind for it to stay outside.
float TrailingOrigin(float origin, float thumb, float deadZone);

}  // namespace skarvel
