#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skarvel {

/// A table by name that can be searched without making a string, and is walked in name order.
template <class T>
using NameMap = std::map<std::string, T, std::less<>>;

/// Keeps empty parts and white space: "a,," gives three parts.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
/// Only ASCII letters change.
std::string LowerCase(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Decimal numbers with an optional sign and white space around them; anything else gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace skarvel
