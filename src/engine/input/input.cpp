/*
 * Answers what the player is doing from one state that is kept per run. `Feed` only queues events;
 * `BeginFrame` moves the devices on by a frame, applies what it can of the queue and then updates
 * the action map. The queries read the devices or the map without changing them, so the answers
 * about the controls agree between two calls of `BeginFrame`. Rumble goes the other way: a request
 * waits here until it is taken.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/per_run.h"
#include "engine/data/data_node.h"
#include "engine/input/action_map.h"
#include "engine/input/device_state.h"

namespace skarvel {
namespace {

constexpr size_t USUAL_EVENTS_PER_FRAME = 64;
// Rounded down to whole frames: a frame of 1/64 second would give 96.
constexpr int POINTER_REST_FRAMES = static_cast<int>(Input::POINTER_REST_SECONDS / Clock::FRAME_SECONDS);

struct InputState {
    InputState() { waiting.reserve(USUAL_EVENTS_PER_FRAME); }

    std::vector<InputEvent> waiting;
    DeviceState devices;
    ActionMap map;
    bool mapEnabled = true;
    std::optional<RumbleRequest> rumble;
    int pointerRestFrames = 0;
    bool pointerHideAsked = false;
};

InputState& State() {
    return PerRun<InputState>();
}

const DeviceState& Devices() {
    return State().devices;
}

const Touch* PointingFinger() {
    return Devices().PointingFinger();
}

}  // namespace

bool Input::Pressed(std::string_view action) {
    // The name is looked up before the switch is tested, so an unknown action throws even while
    // actions are off.
    return State().map.Action(action).Pressed(Devices()) && ActionsEnabled();
}

bool Input::Held(std::string_view action) {
    return State().map.Action(action).Held(Devices()) && ActionsEnabled();
}

float Input::Axis(std::string_view axis) {
    // Looked up first for the same reason as in `Pressed`.
    const float value = State().map.Axis(axis).Value();
    return ActionsEnabled() ? value : 0;
}

int Input::AxisPressed(std::string_view axis) {
    const int step = State().map.Axis(axis).Step();
    return ActionsEnabled() ? step : 0;
}

void Input::EnableActions(bool enabled) {
    State().mapEnabled = enabled;
}

bool Input::ActionsEnabled() {
    return State().mapEnabled;
}

bool Input::KeyPressed(Key key) {
    return Devices().keys.Pressed(key);
}

bool Input::KeyHeld(Key key) {
    return Devices().keys.Held(key);
}

bool Input::KeyReleased(Key key) {
    return Devices().keys.Released(key);
}

bool Input::AnyPressed() {
    const auto began = [](const Touch& touch) { return touch.phase == TouchPhase::BEGAN; };
    return Devices().keys.AnyPressed() || Devices().padButtons.AnyPressed() || std::ranges::any_of(Touches(), began);
}

bool Input::AnyHeld() {
    // A lifted finger is still listed for one frame, so a touch in the list is not proof of a held
    // one. With no touches `all_of` is true and the fingers add nothing.
    return Devices().keys.AnyHeld() || Devices().padButtons.AnyHeld() ||
           !std::ranges::all_of(Touches(), &Touch::IsLifted);
}

std::span<const Touch> Input::Touches() {
    return Devices().touches;
}

Vec2 Input::MousePosition() {
    return Devices().mousePosition;
}

bool Input::MouseMoved() {
    return Devices().mouseMoved;
}

bool Input::MousePressed() {
    return PointingFinger() && PointingFinger()->phase == TouchPhase::BEGAN;
}

bool Input::MouseHeld() {
    return PointingFinger() && !PointingFinger()->IsLifted();
}

bool Input::MouseReleased() {
    return PointingFinger() && PointingFinger()->IsLifted();
}

int Input::GamepadCount() {
    return Devices().padCount;
}

bool Input::GamepadsChanged() {
    return Devices().padsChanged;
}

void Input::HidePointerWhenIdle() {
    State().pointerHideAsked = true;
}

bool Input::PointerShown() {
    return !State().pointerHideAsked || State().pointerRestFrames < POINTER_REST_FRAMES;
}

void Input::Rumble(const RumbleRequest& request) {
    State().rumble = request;
}

void Input::Load() {
    State().map = ActionMap(DataNode::Load("settings/input.yaml"));
}

void Input::Feed(const InputEvent& event) {
    State().waiting.push_back(event);
}

void Input::BeginFrame() {
    InputState& state = State();
    state.devices.BeginFrame();
    // Stops at the first event that must wait and keeps all later ones behind it, so the order
    // survives. Press, release and press of one key, fed together, take three frames.
    auto event = state.waiting.begin();
    while (event != state.waiting.end() && state.devices.TryApply(*event)) ++event;
    state.waiting.erase(state.waiting.begin(), event);
    // After the events, so that actions and axes follow this frame's devices.
    state.map.Update(state.devices);

    // Cleared each frame, so the pointer stays hidden only while somebody keeps asking.
    state.pointerHideAsked = false;
    // A mouse button held still has a touch in the list and counts as use, though nothing moves.
    const bool pointerUsed = MouseMoved() || std::ranges::count(Touches(), MOUSE_FINGER, &Touch::finger) > 0;
    state.pointerRestFrames = pointerUsed ? 0 : state.pointerRestFrames + 1;
}

std::optional<RumbleRequest> Input::TakeRumbleRequest() {
    // Emptying the slot hands each request out once; of several made in between only the last is
    // left.
    return std::exchange(State().rumble, std::nullopt);
}

}  // namespace skarvel
