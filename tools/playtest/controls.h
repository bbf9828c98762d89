#pragma once

#include <array>
#include <cstddef>

namespace skarvel {

enum class Device { KEYS, GAMEPAD, TOUCH, MOUSE };
enum class Control { LEFT, RIGHT, UP, DOWN, ACTION, ACTION2, ESCAPE };

/// The player's hands: they work the controls on one device by feeding its events to `Input`. Fingers and the mouse
/// walk by dragging and lay by tapping; for the rest they reach for the keyboard.
class Controls {
public:
    void Use(Device device);
    void Set(Control control, bool down);
    /// Holds left (-1), right (1) or neither (0).
    void Steer(int direction);
    void ReleaseAll();
    /// For a new engine, which has heard of nothing that is held or plugged in.
    void Reconnect();

    /// The finger that taps: the mouse while that is the device.
    int PointingFinger() const;

private:
    void Drag(int direction, bool down) const;
    void Tap(bool down) const;

    Device m_Device = Device::KEYS;
    std::array<bool, static_cast<std::size_t>(Control::ESCAPE) + 1> m_Down{};
};

}  // namespace skarvel
