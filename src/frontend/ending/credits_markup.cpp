/*
 * Turns a credits file into rich text in two steps: LocaliseCredits() fills in the keys, then
 * CreditsMarkup() styles the result line by line. CheckCreditsKeys() walks the file through the
 * same replacement but drops the text, so it checks exactly the keys that would be looked up.
 */
#include "frontend/ending/credits_markup.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>

#include "engine/base/strings.h"
#include "frontend/localisation/localization_manager.h"
#include "frontend/localisation/text_key.h"

namespace skarvel {
namespace {

constexpr std::string_view TRIM_CHARS = ":\r ";

std::string_view TrimHeader(std::string_view line) {
    const size_t first = line.find_first_not_of(TRIM_CHARS);
    // A line of nothing but these characters gives an empty header; ": Music :" gives "Music", and
    // a colon between words stays.
    return first == line.npos ? "" : line.substr(first, line.find_last_not_of(TRIM_CHARS) + 1 - first);
}

std::string Styled(std::string_view line, const CreditsStyle& style) {
    // Channels must lie in 0 to 1 to give two hex digits each: 0.5 becomes 128, written 80.
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("<size={}><color=#{:02X}{:02X}{:02X}>{}</color></size>", style.size, byte(style.color.r),
                       byte(style.color.g), byte(style.color.b), line);
}

/// The file with each `{key}` replaced by what `textOf` gives for it.
std::string ReplaceKeys(std::string_view file, const std::function<std::string(std::string_view key)>& textOf) {
    std::string text;
    while (true) {
        const size_t open = file.find('{');
        const size_t close = file.find('}', open);
        // Covers both a rest without keys and a brace that is never closed; either is copied as it
        // stands. Inserted text goes straight to the output, so braces in it are not replaced in
        // turn.
        if (close == file.npos) return text.append(file);
        text += file.substr(0, open);
        text += textOf(file.substr(open + 1, close - open - 1));
        file.remove_prefix(close + 1);
    }
}

}  // namespace

std::string LocaliseCredits(std::string_view file) {
    return ReplaceKeys(file, [](std::string_view key) { return LocalizationManager::GetLocalizedValue(key); });
}

void CheckCreditsKeys(const DataNode& where, std::string_view file) {
    ReplaceKeys(file, [&where](std::string_view key) {
        CheckTextKey(where, key);
        return std::string();
    });
}

std::string CreditsMarkup(std::string_view file, const CreditsStyle& header, const CreditsStyle& body) {
    std::string markup;
    for (const std::string& line : Split(file, '\n')) {
        // Even a blank line gets tags, so the markup is empty only before the first line and blank
        // lines keep their place.
        if (!markup.empty()) markup += '\n';
        markup += Contains(line, ":") ? Styled(TrimHeader(line), header) : Styled(line, body);
    }
    return markup;
}

}  // namespace skarvel
