/*
 * Picks one reader a frame by the current mode, and the reader works out a move state and a
 * one-frame action. Touch and mouse go through the Multisticks, of which at most one steers, while
 * keys set the move state directly. Scripts switch the mode to CPU, and m_StaticInputMode
 * remembers where control returns. The action is cleared at the start of each frame, so it has to
 * be read before the next.
 */
#include "player/input/player_input.h"

#include "core/bus/messenger.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "player/bomb_count.h"

namespace skarvel {
namespace {

constexpr float AXIS_DEAD_ZONE = 0.1f;
constexpr int SIMULATED_FINGER = 0;

/// Says whether the touch ended as a tap.
bool Drive(Multistick& stick, const Touch& touch) {
    // Update records tapPos, which Press leaves alone. A finger that was already down when the
    // sticks were released finds the state at NONE, and does nothing until it is lifted and put
    // down again.
    stick.Update(touch.position);
    if (touch.phase == TouchPhase::BEGAN) stick.Press(touch.position, touch.finger);
    return touch.IsLifted() && stick.Release();
}

}  // namespace

void PlayerInput::Describe(Schema<PlayerInput>& schema) {
    schema.Field("m_InputMode", &PlayerInput::m_InputMode);
}

void PlayerInput::SetInput(bool on) {
    if (on) return ResetInputMode();
    m_InputMode = INPUTMODE::NONE;
    ReleaseSticks();
}

void PlayerInput::ReleaseSticks() {
    m_Multistick1.Release();
    m_Multistick2.Release();
}

void PlayerInput::ToggleInput() {
    // Unlike SetInput, this goes back to the mode it interrupted, even CPU. The walk is not kept,
    // as an unpaused frame in NONE clears the move state.
    if (m_InputMode == INPUTMODE::NONE)
        m_InputMode = m_DeltaInput;
    else
        m_DeltaInput = std::exchange(m_InputMode, INPUTMODE::NONE);
}

void PlayerInput::HaltMoveState() {
    if (std::exchange(m_StopWhenInControl, false)) m_CurrentMoveState = INPUTMOVEMENT::NONE;
}

void PlayerInput::TakeOver(INPUTMOVEMENT state) {
    m_CurrentMoveState = state;
    m_InputMode = INPUTMODE::CPU;
}

void PlayerInput::OnEnable() {
    m_InputMode = m_DeltaInput = m_StaticInputMode;
    m_CurrentMoveState = INPUTMOVEMENT::NONE;
}

void PlayerInput::OnFrame() {
    m_Action = false;
    // The press that ends a pause belongs to the menu, and so does any finger that is down then.
    const bool isPaused = LevelStart::Instance()->m_IsPaused;
    // The exchange stands on the left so that it runs every frame. A pause seen in frames 5 and 6
    // thus blocks frame 7 too.
    if (std::exchange(m_WasPaused, isPaused) || isPaused) return ReleaseSticks();
    // A pointer left over the room hides a part of it; the menus want it shown.
    Input::HidePointerWhenIdle();
    switch (m_InputMode) {
        case INPUTMODE::KEYBOARD:
            return ReadKeyboardInput();
        case INPUTMODE::TOUCH:
            return ReadTouches();
        case INPUTMODE::SIMULATED_TOUCH:
            return ReadMouse();
        case INPUTMODE::CPU:
            return WatchForReleasedKey();
        case INPUTMODE::NONE:
            m_CurrentMoveState = INPUTMOVEMENT::NONE;
    }
}

void PlayerInput::WatchForReleasedKey() {
    if (m_StaticInputMode != INPUTMODE::KEYBOARD) return;
    // ORed in, so that a release seen in one frame is kept until HaltMoveState uses it up.
    m_StopWhenInControl |= m_CurrentMoveState == INPUTMOVEMENT::RIGHT && Input::KeyReleased(Key::RIGHT);
    m_StopWhenInControl |= m_CurrentMoveState == INPUTMOVEMENT::LEFT && Input::KeyReleased(Key::LEFT);
}

void PlayerInput::ReadKeyboardInput() {
    const Vec2 axes{Input::Axis("Horizontal"), Input::Axis("Vertical")};
    // Sideways beats down: axes of 0.5 and -0.9 walk right.
    if (std::abs(axes.x) <= AXIS_DEAD_ZONE && std::abs(axes.y) <= AXIS_DEAD_ZONE)
        m_CurrentMoveState = INPUTMOVEMENT::NONE;
    else if (std::abs(axes.x) >= AXIS_DEAD_ZONE)
        m_CurrentMoveState = axes.x > 0 ? INPUTMOVEMENT::RIGHT : INPUTMOVEMENT::LEFT;
    else if (axes.y < 0)
        m_CurrentMoveState = INPUTMOVEMENT::DOWN;

    for (const char* button : {"Action", "Action2"}) {
        if (!Input::Pressed(button)) continue;
        m_Action = true;
        BombCount::Button();
    }
    if (Input::Pressed("Escape")) Messenger<>::Broadcast("PausePressed");
}

void PlayerInput::ReadMouse() {
    m_Multistick1.Update(Input::MousePosition());
    if (Input::MousePressed()) m_Multistick1.Press(Input::MousePosition(), SIMULATED_FINGER);
    ProcessMultisticks(Input::MouseReleased() && m_Multistick1.Release());
    // Keys are read after the sticks, so while the mouse button is up they have the last word on
    // the move state.
    if (!Input::MouseHeld()) ReadKeyboardInput();
}

void PlayerInput::ReadTouches() {
    const std::span<const Touch> touches = Input::Touches();
    bool tapped = false;
    if (touches.empty()) {
        if (!Input::MouseHeld()) ReadKeyboardInput();
        ReleaseSticks();
    } else if (touches.size() == 1) {
        tapped = ReadOneTouch(touches[0]);
    } else if (touches.size() == 2) {
        tapped = ReadTwoTouches(touches[0], touches[1]);
    }
    // With no finger down both sticks are free, so this keeps the move state that the keys have
    // set. Three or more touches update neither stick.
    ProcessMultisticks(tapped);
}

bool PlayerInput::ReadOneTouch(const Touch& touch) {
    const bool holdsSecond = m_Multistick2.fingerID == touch.finger;
    (holdsSecond ? m_Multistick1 : m_Multistick2).Release();
    return Drive(holdsSecond ? m_Multistick2 : m_Multistick1, touch);
}

// A finger keeps the stick that it holds, wherever the list of touches puts it.
bool PlayerInput::ReadTwoTouches(const Touch& first, const Touch& second) {
    const bool crossed = m_Multistick2.fingerID == first.finger || m_Multistick1.fingerID == second.finger;
    // Both calls are made before the results are joined, since || would skip the second finger
    // after a tap by the first.
    const bool firstTapped = Drive(crossed ? m_Multistick2 : m_Multistick1, first);
    const bool secondTapped = Drive(crossed ? m_Multistick1 : m_Multistick2, second);
    return firstTapped || secondTapped;
}

void PlayerInput::ProcessMultisticks(bool tapped) {
    m_Action |= tapped;
    const Multistick* stick = WhichStick();
    if (!stick) return;
    m_CurrentMoveState = stick->right ? INPUTMOVEMENT::RIGHT : stick->left ? INPUTMOVEMENT::LEFT : INPUTMOVEMENT::NONE;
}

// Only one finger steers. Of two that are dragged, the other becomes a button again.
const Multistick* PlayerInput::WhichStick() {
    const bool firstDragged = m_Multistick1.state == Multistick::State::STICK;
    if (m_Multistick2.state != Multistick::State::STICK) return firstDragged ? &m_Multistick1 : nullptr;
    if (!firstDragged) return &m_Multistick2;
    // Drag is signed, so a finger pulling right beats one pulling left.
    const bool firstWins = m_Multistick1.Drag() > m_Multistick2.Drag();
    Multistick& loser = firstWins ? m_Multistick2 : m_Multistick1;
    // Pressing again at tapPos makes the drag zero: this finger must leave the dead zone anew to
    // steer, and counts as a tap if lifted before.
    loser.Press(loser.tapPos, loser.fingerID);
    return firstWins ? &m_Multistick1 : &m_Multistick2;
}

}  // namespace skarvel
