/*
 * Maps named actions and axes to keys, gamepad buttons and sticks, as bound in the settings. A
 * `ButtonBinding` holds no state and asks the devices directly, while an `AxisBinding` remembers
 * its last value and latest press. `ActionMap::Update` therefore has to run once per frame, before
 * the axes are read: a second call with the same devices would set `Step` back to 0.
 */
#include "engine/input/action_map.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/data_error.h"
#include "engine/data/data_node.h"
#include "engine/data/read_value.h"

namespace skarvel {
namespace {

/// A stick that is already pushed stays so down to this share of its dead zone, or it would flutter at the edge.
constexpr float RELEASE_SHARE = 0.8f;

int Direction(float value) {
    return (value > 0) - (value < 0);
}

template <class Binding>
const Binding& Named(const NameMap<Binding>& bindings, std::string_view name) {
    const auto found = bindings.find(name);
    if (found == bindings.end()) throw DataError(fmt::format("settings/input.yaml does not bind \"{}\"", name));
    return found->second;
}

}  // namespace

// Both lists are optional, and a binding without either is simply not pressed. An axis, in
// contrast, must give all four of its keys.
ButtonBinding::ButtonBinding(const DataNode& node)
    : m_Keys(node.Get("keys", std::vector<Key>{})), m_Buttons(node.Get("buttons", std::vector<PadButton>{})) {
    node.AllowOnlyKeys({"keys", "buttons"});
}

bool ButtonBinding::Pressed(const DeviceState& devices) const {
    return std::ranges::any_of(m_Keys, [&](Key key) { return devices.keys.Pressed(key); }) ||
           std::ranges::any_of(m_Buttons, [&](PadButton button) { return devices.padButtons.Pressed(button); });
}

bool ButtonBinding::Held(const DeviceState& devices) const {
    return std::ranges::any_of(m_Keys, [&](Key key) { return devices.keys.Held(key); }) ||
           std::ranges::any_of(m_Buttons, [&](PadButton button) { return devices.padButtons.Held(button); });
}

AxisBinding::AxisBinding(const DataNode& node)
    : m_Negative(node["negative"]),
      m_Positive(node["positive"]),
      m_Stick(node["stick"].As<PadAxis>()),
      m_DeadZone(node["dead_zone"].As<float>()) {
    node.AllowOnlyKeys({"negative", "positive", "stick", "dead_zone"});
}

void AxisBinding::Update(const DeviceState& devices) {
    // Taken before `m_Value` is overwritten, as `Step` reports a change of direction. Going from
    // 0.9 to -0.7 gives a step of -1; from 0.9 to 0.6, or back to 0, gives 0.
    const int before = Direction(m_Value);
    const int buttons = ButtonDirection(devices);
    // Held buttons win over the stick, which counts again when neither side is held or the two
    // cancel out.
    m_Value = buttons != 0 ? static_cast<float>(buttons) : StickValue(devices);
    m_Step = Direction(m_Value) != before ? Direction(m_Value) : 0;
}

int AxisBinding::ButtonDirection(const DeviceState& devices) {
    if (m_Negative.Pressed(devices)) m_LatestPress = -1;
    if (m_Positive.Pressed(devices)) m_LatestPress = 1;
    const bool negative = m_Negative.Held(devices);
    const bool positive = m_Positive.Held(devices);
    // While both sides are held, the one pressed last wins: holding negative and then pressing
    // positive gives 1, and releasing positive gives -1 again. If both are pressed in the same
    // frame, positive wins.
    return negative && positive ? m_LatestPress : positive - negative;
}

float AxisBinding::StickValue(const DeviceState& devices) const {
    const float push = devices.padAxes[static_cast<size_t>(m_Stick)];
    // `m_Value` is still that of the previous update here. With a dead zone of 0.5, a stick at
    // rest must pass 0.5 to count, but then counts until it falls to 0.4. A push to the other side
    // has to pass the full 0.5.
    const float threshold = Direction(push) == Direction(m_Value) ? m_DeadZone * RELEASE_SHARE : m_DeadZone;
    return std::abs(push) > threshold ? push : 0;
}

ActionMap::ActionMap(const DataNode& root) {
    root.AllowOnlyKeys({"actions", "axes"});
    // The key is stored apart from the binding's own node. A name given twice was already refused
    // when the data was parsed.
    for (const DataNode& action : root["actions"].Entries()) m_Actions.emplace(action.Key(), action);
    for (const DataNode& axis : root["axes"].Entries()) m_Axes.emplace(axis.Key(), axis);
}

void ActionMap::Update(const DeviceState& devices) {
    for (auto& [name, axis] : m_Axes) axis.Update(devices);
}

const ButtonBinding& ActionMap::Action(std::string_view name) const {
    return Named(m_Actions, name);
}

const AxisBinding& ActionMap::Axis(std::string_view name) const {
    return Named(m_Axes, name);
}

}  // namespace skarvel
