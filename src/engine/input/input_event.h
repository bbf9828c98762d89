#pragma once

#include <variant>

#include "engine/input/controls.h"
#include "engine/math/vec2.h"

namespace skarvel {

enum class TouchPhase : uint8_t { BEGAN, MOVED, ENDED, CANCELLED };

/// The finger that the mouse is while its left button is down.
inline constexpr int MOUSE_FINGER = -1;

/// A finger on the screen. `MOVED` also stands for a finger at rest.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    Vec2 position;  ///< In viewport units: (0, 0) is the window's bottom-left corner and (1, 1) its top-right.

    bool IsLifted() const { return phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED; }
};

struct KeyChange {
    Key key;
    bool down;
};

struct PadButtonChange {
    PadButton button;
    bool down;
};

struct PadAxisChange {
    PadAxis axis;
    float value;
};

struct PadConnection {
    bool connected;
};

/// Something that a device did. The mouse reports as a `Touch` of `MOUSE_FINGER`, also while it only hovers.
using InputEvent = std::variant<KeyChange, Touch, PadButtonChange, PadAxisChange, PadConnection>;

}  // namespace skarvel
