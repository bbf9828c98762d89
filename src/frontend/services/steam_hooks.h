#pragma once

#include <string>

#include "core/managers/singleton.h"

// Where a desktop store would be joined. This build is sold in none, so they keep nothing and know nothing.

namespace skarvel {

class SteamGameHook : public Singleton<SteamGameHook> {
public:
    void OneTimeAchievementUnlocked(const std::string& /*id*/) {}
    void ProgressAchievement(const std::string& /*id*/, int /*value*/) {}
    /// Whether the store had a value to give.
    bool GetStat(const std::string& /*id*/, int& /*value*/) { return false; }
};

class SteamManager : public Component {};

}  // namespace skarvel
