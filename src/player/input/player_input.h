#pragma once

#include <array>

#include "engine/scene/component.h"
#include "player/input/multistick.h"

namespace skarvel {

struct Touch;

/// Turns fingers, keys and gamepad into a way to walk and a press to lay. Scripts can take it over or switch it off.
class PlayerInput : public Component {
public:
    enum class INPUTMODE {
        KEYBOARD,         ///< Keys and gamepad only.
        TOUCH,            ///< Two sticks; keys and gamepad while no finger is down.
        SIMULATED_TOUCH,  ///< The mouse is the first stick.
        CPU,              ///< A script sets the move state.
        NONE
    };
    friend constexpr auto EnumNames(INPUTMODE) {
        return std::array{"KEYBOARD", "TOUCH", "SIMULATED_TOUCH", "CPU", "NONE"};
    }
    enum class INPUTMOVEMENT { LEFT, RIGHT, DOWN, NONE };

    static void Describe(Schema<PlayerInput>& schema);

    /// True in the one frame of a press or a tap.
    bool Action() const { return m_Action; }
    INPUTMOVEMENT InputState() const { return m_CurrentMoveState; }
    void SetInputState(INPUTMOVEMENT state) { m_CurrentMoveState = state; }
    INPUTMODE Mode() const { return m_InputMode; }

    void SetMode(INPUTMODE mode) { m_InputMode = m_StaticInputMode = mode; }
    void ResetInputMode() { m_InputMode = m_StaticInputMode; }
    void SetInput(bool on);
    void ToggleInput();

    void CPUMoveRight() { TakeOver(INPUTMOVEMENT::RIGHT); }
    void CPUMoveLeft() { TakeOver(INPUTMOVEMENT::LEFT); }
    void CPUStop() { TakeOver(INPUTMOVEMENT::NONE); }
    /// Stops the walk if its key was let go while a script was in control.
    void HaltMoveState();

private:
    void OnCreate() override { m_StaticInputMode = m_InputMode; }
    void OnEnable() override;
    void OnFrame() override;

    void TakeOver(INPUTMOVEMENT state);
    void ReleaseSticks();
    void WatchForReleasedKey();
    void ReadKeyboardInput();
    void ReadMouse();
    void ReadTouches();
    bool ReadOneTouch(const Touch& touch);
    bool ReadTwoTouches(const Touch& first, const Touch& second);
    void ProcessMultisticks(bool tapped);
    const Multistick* WhichStick();

    INPUTMODE m_InputMode = INPUTMODE::KEYBOARD;
    INPUTMODE m_StaticInputMode = INPUTMODE::KEYBOARD;  ///< What a script or a switch-off returns to.
    INPUTMODE m_DeltaInput = INPUTMODE::KEYBOARD;       ///< What `ToggleInput` returns to.
    INPUTMOVEMENT m_CurrentMoveState = INPUTMOVEMENT::NONE;
    Multistick m_Multistick1;
    Multistick m_Multistick2;
    bool m_Action = false;
    bool m_WasPaused = false;
    bool m_StopWhenInControl = false;
};

}  // namespace skarvel
