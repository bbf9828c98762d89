#include "frontend/ending/credits_markup.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/strings.h"
#include "frontend/localisation/localization_manager.h"

namespace skarvel {
namespace {

constexpr std::string_view TRIM_CHARS = ":\r ";

std::string_view TrimHeader(std::string_view line) {
    const size_t first = line.find_first_not_of(TRIM_CHARS);
    return first == line.npos ? "" : line.substr(first, line.find_last_not_of(TRIM_CHARS) + 1 - first);
}

std::string Styled(std::string_view line, const CreditsStyle& style) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("<size={}><color=#{:02X}{:02X}{:02X}>{}</color></size>", style.size, byte(style.color.r),
                       byte(style.color.g), byte(style.color.b), line);
}

}  // namespace

std::string LocaliseCredits(std::string_view file) {
    std::string text;
    while (true) {
        const size_t open = file.find('{');
        const size_t close = file.find('}', open);
        if (close == file.npos) return text.append(file);
        text += file.substr(0, open);
        text += LocalizationManager::GetLocalizedValue(file.substr(open + 1, close - open - 1));
        file.remove_prefix(close + 1);
    }
}

std::string CreditsMarkup(std::string_view file, const CreditsStyle& header, const CreditsStyle& body) {
    std::string markup;
    for (const std::string& line : Split(file, '\n')) {
        if (!markup.empty()) markup += '\n';
        markup += Contains(line, ":") ? Styled(TrimHeader(line), header) : Styled(line, body);
    }
    return markup;
}

}  // namespace skarvel
