#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/input/input_event.h"

namespace skarvel {

/// Buttons that remember the frame before.
template <class Button, size_t COUNT>
class ButtonBank {
public:
    bool Held(Button button) const { return m_Now[Index(button)]; }
    bool Pressed(Button button) const { return m_Now[Index(button)] && !m_Before[Index(button)]; }
    bool Released(Button button) const { return !m_Now[Index(button)] && m_Before[Index(button)]; }
    bool AnyHeld() const { return m_Now.any(); }
    bool AnyPressed() const { return (m_Now & ~m_Before).any(); }

    void BeginFrame() { m_Before = m_Now; }
    void ReleaseAll() { m_Now.reset(); }

    /// False, changing nothing, when it would undo a change of this same frame.
    bool TrySet(Button button, bool down) {
        if (Index(button) >= COUNT || m_Now[Index(button)] == down) return true;
        if (m_Now[Index(button)] != m_Before[Index(button)]) return false;
        m_Now[Index(button)] = down;
        return true;
    }

private:
    static size_t Index(Button button) { return static_cast<size_t>(button); }

    std::bitset<COUNT> m_Now;
    std::bitset<COUNT> m_Before;
};

/// Keyboard, gamepad, fingers and mouse as one frame sees them.
struct DeviceState {
    DeviceState();

    void BeginFrame();
    /// False, changing nothing, when the event would hide a change of this frame and must wait for the next.
    bool TryApply(const InputEvent& event);

    ButtonBank<Key, KEY_COUNT> keys;
    ButtonBank<PadButton, PAD_BUTTON_COUNT> padButtons;
    std::array<float, PAD_AXIS_COUNT> padAxes{};
    int padCount = 0;
    bool padsChanged = false;

    /// The finger that came down last, which the mouse stands for: a tap beside a resting thumb is the one that
    /// points. None while no finger is down, when the mouse only hovers.
    const Touch* PointingFinger() const;

    std::vector<Touch> touches;
    Vec2 mousePosition;
    bool mouseMoved = false;

private:
    bool TryApply(const KeyChange& change);
    bool TryApply(const PadButtonChange& change);
    bool TryApply(const PadAxisChange& change);
    bool TryApply(const PadConnection& connection);
    bool TryApply(const Touch& touch);
};

}  // namespace skarvel
