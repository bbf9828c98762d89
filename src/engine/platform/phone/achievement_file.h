#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/phone/social_platform.h"

namespace skarvel {

inline constexpr float COMPLETE_PERCENT = 100;

struct ParsedAchievements {
    std::vector<AchievementRecord> records;
    bool damaged = false;
};

/// One achievement to a line: its id, a blank and its percentage. Damage to a line costs that achievement alone.
std::string FormatAchievements(const std::vector<AchievementRecord>& records);
ParsedAchievements ParseAchievements(std::string_view text);

}  // namespace skarvel
