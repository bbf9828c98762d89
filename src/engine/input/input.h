#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/input/input_event.h"

namespace skarvel {

struct RumbleRequest {
    float left = 0;  ///< Motor strengths, 0 to 1.
    float right = 0;
    float seconds = 0;
};

/// What the player is doing in this frame. "Pressed" and "released" hold for the one frame of the change.
/// There is one player: every gamepad that is plugged in drives the same actions.
class Input {
public:
    // The action map of data/settings/input.yaml. A name that it lacks throws.
    static bool Pressed(std::string_view action);
    static bool Held(std::string_view action);
    /// From -1 to 1, unsmoothed; right and up are positive. Of two opposite keys the later one counts.
    static float Axis(std::string_view axis);
    /// -1 or 1 in the frame in which the axis is pushed that way, otherwise 0: one step through a menu.
    static int AxisPressed(std::string_view axis);
    /// While the map is off every action and axis is at rest. Keys, mouse and touches can still be read.
    static void EnableActions(bool enabled);
    static bool ActionsEnabled();

    static bool KeyPressed(Key key);
    static bool KeyHeld(Key key);
    static bool KeyReleased(Key key);
    /// Any key, gamepad button, mouse button or finger.
    static bool AnyPressed();
    static bool AnyHeld();

    /// In the order in which they came down; a lifted finger stays for one last frame. The mouse acts as a finger.
    static std::span<const Touch> Touches();

    // The mouse and its left button. The finger that came down last acts as the mouse, so that a tap counts
    // wherever another finger rests.
    static Vec2 MousePosition();  ///< In viewport units, like a touch.
    static bool MouseMoved();
    static bool MousePressed();
    static bool MouseHeld();
    static bool MouseReleased();

    static int GamepadCount();
    /// A gamepad came or went in this frame.
    static bool GamepadsChanged();

    /// How long the mouse rests before the pointer hides, where it is asked to.
    static constexpr float POINTER_REST_SECONDS = 1.5f;
    /// Asks for the mouse pointer to keep out of sight while the mouse rests, as play wants it; it shows again as
    /// soon as the mouse moves. The ask holds for the frame in which it is made, so that whatever ends play brings
    /// the pointer back.
    static void HidePointerWhenIdle();
    /// Whether the window shows the pointer in this frame.
    static bool PointerShown();
    /// Replaces whatever rumble is running, on every gamepad that has motors.
    static void Rumble(const RumbleRequest& request);
    static void StopRumble() { Rumble({}); }

    // For the engine and for whatever stands in for the devices.

    /// Reads the action map.
    static void Load();
    /// Queues an event for the next frame. A control changes once a frame at most and later changes wait their
    /// turn, so that a press shorter than a frame is still seen.
    static void Feed(const InputEvent& event);
    static void BeginFrame();
    /// The latest request since the last call.
    static std::optional<RumbleRequest> TakeRumbleRequest();
};

}  // namespace skarvel
