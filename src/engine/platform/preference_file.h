#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/base/strings.h"

namespace skarvel {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceEntries = NameMap<PreferenceValue>;

struct ParsedPreferences {
    PreferenceEntries entries;
    bool damaged = false;
};

/// One JSON object with one member to a line, so that damage to a line costs that entry alone.
std::string FormatPreferences(const PreferenceEntries& entries);
ParsedPreferences ParsePreferences(std::string_view text);

}  // namespace skarvel
