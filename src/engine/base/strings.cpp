/*
 * Splits, trims, lowercases and parses text without regard to the locale.
 */
#include "engine/base/strings.h"

#include <charconv>
#include <cmath>

namespace skarvel {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped. `+-5` keeps its plus and is
    // therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be used up, so `12px` gives nothing. The finite check refuses `inf` and
    // `nan`, which `from_chars` accepts for a float.
    if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        parts.emplace_back(text.substr(0, end));
    // What follows the last separator, so an empty text still gives one empty part.
    parts.emplace_back(text);
    return parts;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    // Without this, blank text would pass `npos` to `substr`, which throws.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return lower;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

}  // namespace skarvel
