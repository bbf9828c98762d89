#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace skarvel {

struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    std::optional<Color> color;  ///< None: the text's own.
};

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

std::vector<StyledCharacter> ReadPlainText(std::string_view text, float size);
/// Follows `<size=16>` and `<color=#rrggbb>` up to their closing tags. Anything else in angle brackets is text.
std::vector<StyledCharacter> ReadMarkup(std::string_view text, float size);

}  // namespace skarvel
