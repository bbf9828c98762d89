#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace skarvel {

struct AchievementRecord {
    std::string id;
    bool completed = false;
    float percent = 0;
};

/// The player's account with an achievement service. An answer may come during the call or in a later frame.
class SocialPlatform {
public:
    using Answer = std::function<void(bool success)>;
    using AchievementsAnswer = std::function<void(const std::vector<AchievementRecord>&)>;

    virtual ~SocialPlatform() = default;

    virtual void Authenticate(Answer answer) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ReportProgress(const std::string& achievementId, float percent, Answer answer) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Answer answer) = 0;
    virtual void LoadAchievements(AchievementsAnswer answer) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard() = 0;

    /// For a platform that has no screens of its own: how the game lists the achievements.
    AchievementsAnswer achievementsScreen;
};

}  // namespace skarvel
