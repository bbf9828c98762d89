#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// Switches keys and gamepads off and on at the bus's "ToggleAllInput".
class SwitchJoyConHelper : public Component {
private:
    void OnEnable() override;
    void ToggleAllInput(bool enabled);
};

}  // namespace skarvel
