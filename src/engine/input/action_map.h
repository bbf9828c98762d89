#pragma once

#include <vector>

#include "engine/base/strings.h"
#include "engine/input/device_state.h"

namespace skarvel {

/// Keys and gamepad buttons that all mean the same.
class ButtonBinding {
public:
    explicit ButtonBinding(const DataNode& node);

    bool Pressed(const DeviceState& devices) const;
    bool Held(const DeviceState& devices) const;

private:
    std::vector<Key> m_Keys;
    std::vector<PadButton> m_Buttons;
};

/// Two opposite buttons and a stick that all move one value.
class AxisBinding {
public:
    explicit AxisBinding(const DataNode& node);

    void Update(const DeviceState& devices);
    float Value() const { return m_Value; }
    /// The direction in which the axis was newly pushed in this frame, or 0.
    int Step() const { return m_Step; }

private:
    int ButtonDirection(const DeviceState& devices);
    float StickValue(const DeviceState& devices) const;

    ButtonBinding m_Negative;
    ButtonBinding m_Positive;
    PadAxis m_Stick;
    float m_DeadZone;

    int m_LatestPress = 0;
    float m_Value = 0;
    int m_Step = 0;
};

/// The game's actions and axes by name.
class ActionMap {
public:
    ActionMap() = default;
    explicit ActionMap(const DataNode& root);

    void Update(const DeviceState& devices);
    const ButtonBinding& Action(std::string_view name) const;
    const AxisBinding& Axis(std::string_view name) const;

private:
    NameMap<ButtonBinding> m_Actions;
    NameMap<AxisBinding> m_Axes;
};

}  // namespace skarvel
