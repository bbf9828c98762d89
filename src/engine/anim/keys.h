#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/data/read_value.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/tween/ease.h"

namespace skarvel {

/// What keys give after the last one.
enum class Wrap { CLAMP, LOOP, PING_PONG };
constexpr auto EnumNames(Wrap) {
    return std::array{"CLAMP", "LOOP", "PING_PONG"};
}

/// A key as data writes it, its value not yet read.
struct KeyNode {
    float time;
    const DataNode* value;
    std::optional<Ease> ease;  ///< Of the stretch that ends here; without one the value jumps.
};
/// In the order of time. A plain value gives one key at time 0.
std::vector<KeyNode> ReadKeyNodes(const DataNode& node);
float WrapTime(Wrap wrap, float time, float first, float last);

/// A value that changes over time. Numbers, vectors and colours blend from key to key; anything else jumps.
template <class T>
class Keys {
public:
    Keys() = default;
    explicit Keys(T constant) : m_Keys{{0, std::move(constant), std::nullopt}} {}

    bool IsEmpty() const { return m_Keys.empty(); }
    float LastTime() const { return IsEmpty() ? 0 : m_Keys.back().time; }

    T At(float time) const {
        if (IsEmpty()) return T{};
        if (m_Wrap != Wrap::CLAMP) time = WrapTime(m_Wrap, time, m_Keys.front().time, LastTime());

        const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
        if (next == m_Keys.begin()) return next->value;
        const Key& last = *std::prev(next);
        if constexpr (BLENDS) {
            if (next != m_Keys.end() && next->ease)
                return Lerp(last.value, next->value, Eased(*next->ease, (time - last.time) / (next->time - last.time)));
        }
        return last.value;
    }

    /// `read` turns a key's node into its value.
    template <class Reader>
    static Keys Read(const DataNode& node, Reader read) {
        Keys keys;
        for (const KeyNode& key : ReadKeyNodes(node)) keys.m_Keys.push_back({key.time, read(*key.value), key.ease});
        if (node.IsMap()) keys.m_Wrap = node.Get("wrap", Wrap::CLAMP);
        return keys;
    }

    friend void ReadValue(const DataNode& node, Keys& keys) {
        keys = Read(node, [](const DataNode& value) { return value.As<T>(); });
    }

private:
    static constexpr bool BLENDS = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Color>;

    struct Key {
        float time;
        T value;
        std::optional<Ease> ease;
    };

    std::vector<Key> m_Keys;
    Wrap m_Wrap = Wrap::CLAMP;
};

using Curve = Keys<float>;

/// Keys of a scale, where one number stands for both axes.
Keys<Vec2> ReadScaleKeys(const DataNode& node);

}  // namespace skarvel
