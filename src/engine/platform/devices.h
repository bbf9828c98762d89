#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/input.h"

union SDL_Event;
struct SDL_MouseMotionEvent;

namespace skarvel {

/// The machine's keyboard, mouse, touch screen and gamepads: turns their events into the feed of `Input`.
class Devices {
public:
    Devices();
    ~Devices();
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    /// Ignores events that are not input.
    void Translate(const SDL_Event& event);
    void Rumble(const RumbleRequest& request) const;
    void ShowPointer(bool shown);

private:
    void PlugIn(int deviceIndex);
    void PullOut(int32_t pad);
    void MoveStick(int32_t pad, int axis, int position);
    bool IsOwnMotion(const SDL_MouseMotionEvent& motion);

    std::vector<int32_t> m_Pads;
    int32_t m_PadInHand = -1;
    struct PointerPlace {
        uint32_t window = 0;
        int x = -1;
        int y = -1;

        bool operator==(const PointerPlace&) const = default;
    };

    bool m_PointerEntering = false;  ///< The next motion only tells where the pointer came in.
    bool m_PointerShown = true;
    PointerPlace m_PointerPlace;  ///< In the window, as the last motion gave it.
};

}  // namespace skarvel
