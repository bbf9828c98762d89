/*
 * Subscribes to the bus when enabled and hands the message's flag straight to
 * Input::EnableActions, keeping no state.
 */
#include "player/input/switch_joy_con_helper.h"

#include "core/bus/messenger.h"
#include "engine/input/input.h"

namespace skarvel {

void SwitchJoyConHelper::OnEnable() {
    Listen<"ToggleAllInput">(this, &SwitchJoyConHelper::ToggleAllInput);
}

void SwitchJoyConHelper::ToggleAllInput(bool enabled) {
    Input::EnableActions(enabled);
}

}  // namespace skarvel
