#pragma once

#include <string>
#include <vector>

#include "engine/platform/phone/social_platform.h"

namespace skarvel {

/// Sign-in, achievements and scores. Nothing is reported while the player is signed out.
class SocialManager {
public:
    using Answer = SocialPlatform::Answer;

    /// Starts no sign-in: that is for the player to ask for. So it never answers.
    static void Init(const Answer& answer = {});

    static bool SignedIn();
    /// Does nothing, and does not answer, when already signed in.
    static void SignIn(Answer answer, bool userActivated);
    /// Only notes the wish; the platform has no signing out.
    static void SignOut();
    static void ProcessAuthentication(bool success);

    // Both sign in first if need be.
    static void ShowAchievementUI();
    static void ShowLeaderboardUI();

    static void ReportScore(std::int64_t score, const std::string& leaderboardId);
    /// True when it is known to be complete, or the platform confirmed the report at once.
    static bool ReportAchievementProgress(const std::string& id, float percent);
    static bool AddAchievementProgress(const std::string& id, float add);

    // The cache of the platform's records.
    static const AchievementRecord* GetAchievement(const std::string& id);
    static bool IsAchievementComplete(const std::string& id);
    static void LoadAchievements();
    static void ProcessLoadedAchievements(const std::vector<AchievementRecord>& list);
    static void ResetAchievementsHandler(bool status);
    /// The platform lets no game take achievements back.
    static void ResetAchievements() {}
};

}  // namespace skarvel
