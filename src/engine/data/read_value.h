#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/data/data_node.h"

// A type becomes readable from data by an overload of `ReadValue`, which calls `DataNode::Fail` on a bad value.

namespace skarvel {

struct Color;
struct Vec2;
struct Vec3;

void ReadValue(const DataNode& node, bool& value);
void ReadValue(const DataNode& node, int& value);
void ReadValue(const DataNode& node, float& value);
void ReadValue(const DataNode& node, std::string& value);
void ReadValue(const DataNode& node, Vec2& value);   ///< `[x, y]`
void ReadValue(const DataNode& node, Vec3& value);   ///< `[x, y]` or `[x, y, z]`
void ReadValue(const DataNode& node, Color& value);  ///< `"#rrggbb"`, `"#rrggbbaa"`, a name or `[r, g, b, a]`

/// The position of the node's text among `names`.
int ReadChoice(const DataNode& node, std::span<const char* const> names);

/// An enumeration is read by name. Beside it (as a friend, when it is nested), list the names in the order of values:
///     constexpr auto EnumNames(Side) { return std::array{"LEFT", "RIGHT"}; }
template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(const DataNode& node, Enum& value) {
    value = static_cast<Enum>(ReadChoice(node, EnumNames(value)));
}

template <class T>
void ReadValue(const DataNode& node, std::vector<T>& values) {
    values.clear();
    for (const DataNode& item : node.Items()) values.push_back(item.As<T>());
}

template <class T>
void ReadValue(const DataNode& node, std::optional<T>& value) {
    value = node.IsEmpty() ? std::nullopt : std::optional(node.As<T>());
}

}  // namespace skarvel
