#pragma once

#include "engine/platform/phone/social_platform.h"

namespace skarvel {

/// An account that is a file in the save folder: signing in makes it, and it then stays signed in.
class LocalSocialPlatform final : public SocialPlatform {
public:
    static constexpr const char* FILE_NAME = "achievements.txt";

    LocalSocialPlatform();

    void Authenticate(Answer answer) override;
    bool IsAuthenticated() const override { return m_SignedIn; }
    void ReportProgress(const std::string& achievementId, float percent, Answer answer) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Answer answer) override;
    void LoadAchievements(AchievementsAnswer answer) override { answer(m_Records); }
    void ShowAchievements() override;
    void ShowLeaderboard() override;

private:
    void Load();
    static bool Store(const std::vector<AchievementRecord>& records);

    bool m_SignedIn = false;
    std::vector<AchievementRecord> m_Records;
};

}  // namespace skarvel
