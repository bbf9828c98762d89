#include "engine/platform/phone/achievement_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/base/strings.h"

namespace skarvel {
namespace {

/// Far longer than any service's ids; a longer one is damage.
constexpr std::size_t LONGEST_ID = 100;

bool IsId(std::string_view word) {
    const auto isPrintable = [](char letter) { return letter > ' ' && letter <= '~'; };
    return !word.empty() && word.size() <= LONGEST_ID && std::ranges::all_of(word, isPrintable);
}

std::optional<AchievementRecord> ReadRecord(std::string_view line) {
    const std::vector<std::string> words = Split(line, ' ');
    if (words.size() != 2 || !IsId(words[0])) return std::nullopt;
    const std::optional<float> percent = ParseFloat(words[1]);
    if (!percent || *percent < 0 || *percent > COMPLETE_PERCENT) return std::nullopt;
    return AchievementRecord{words[0], *percent >= COMPLETE_PERCENT, *percent};
}

/// False when the achievement was there already: progress only grows, so the greater of the two is kept.
bool Add(const AchievementRecord& record, std::vector<AchievementRecord>& records) {
    const auto known = std::ranges::find(records, record.id, &AchievementRecord::id);
    if (known == records.end()) {
        records.push_back(record);
        return true;
    }
    if (record.percent > known->percent) *known = record;
    return false;
}

}  // namespace

std::string FormatAchievements(const std::vector<AchievementRecord>& records) {
    std::string text;
    for (const AchievementRecord& record : records) text += fmt::format("{} {}\n", record.id, record.percent);
    return text;
}

// Every line ends with a line break, so a last line without one was cut short and may hold a smaller number.
ParsedAchievements ParseAchievements(std::string_view text) {
    ParsedAchievements parsed;
    std::vector<std::string> lines = Split(text, '\n');
    if (!lines.back().empty()) parsed.damaged = true;
    lines.pop_back();
    for (const std::string& line : lines) {
        if (const std::optional<AchievementRecord> record = ReadRecord(line))
            parsed.damaged |= !Add(*record, parsed.records);
        else
            parsed.damaged = true;
    }
    return parsed;
}

}  // namespace skarvel
