/*
 * Turns text into a colour: a leading `#` selects the hex reader, anything else must match a
 * listed name exactly, case included. Text that fits neither gives no value.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace skarvel {
namespace {

constexpr std::pair<std::string_view, Color> NAMED_COLORS[] = {
    {"white", Color::WHITE}, {"black", Color::BLACK}, {"clear", Color::CLEAR},
    {"red", {1, 0, 0}},      {"green", {0, 1, 0}},    {"blue", {0, 0, 1}},
    {"yellow", {1, 1, 0}},   {"cyan", {0, 1, 1}},     {"magenta", {1, 0, 1}},
};

std::optional<Color> ParseHex(std::string_view digits) {
    constexpr std::size_t WITHOUT_ALPHA = 6;
    constexpr std::size_t WITH_ALPHA = 8;
    if (digits.size() != WITHOUT_ALPHA && digits.size() != WITH_ALPHA) return std::nullopt;
    std::uint32_t bytes = 0;
    // Parsing stops at the first character that is not a hex digit, so the end must be reached.
    // Eight digits just fill the 32 bits.
    if (std::from_chars(digits.begin(), digits.end(), bytes, 16).ptr != digits.end()) return std::nullopt;
    // Six digits gain an opaque alpha, as "ff8000" becomes ff8000ff, and both forms then share the
    // shifts below.
    if (digits.size() == WITHOUT_ALPHA) bytes = bytes << 8 | 0xff;
    const auto channel = [bytes](int shift) { return static_cast<float>(bytes >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    for (const auto& [name, color] : NAMED_COLORS)
        if (name == text) return color;
    return std::nullopt;
}

}  // namespace skarvel
