#pragma once

#include <optional>
#include <string>

#include "frontend/services/social_manager.h"

namespace skarvel {

/// The game's one door to the phone's services.
class GameServices {
public:
    enum class SocialServices { Generic, Twitter, Facebook };

    /// The application's identifier, whole or from its last dot on.
    static std::string GetGameName(bool bundleName);

    static void TrackEvent(const std::string& category, const std::string& action, const std::string& label);
    static void TrackEventWithValue(const std::string& category, const std::string& action, double value);
    static void TrackScreenView(const std::string& screenName);

    static void SubmitScore(const std::string& leaderboardId, int score) {
        SocialManager::ReportScore(score, leaderboardId);
    }
    static void ShowLeaderboard() { SocialManager::ShowLeaderboardUI(); }
    static void ShowAchievements() { SocialManager::ShowAchievementUI(); }
    static void ReportAchievement(const std::string& achievementId);

    static bool IsPlayerSignedIn() { return SocialManager::SignedIn(); }
    static bool SignedIn() { return SocialManager::SignedIn(); }
    static void ForceSignIn(SocialManager::Answer answer) { SocialManager::SignIn(std::move(answer), true); }
    static void ForceSignOut() { SocialManager::SignOut(); }

    // The maker's Java plug-in.
    static std::string GetJavaClass() { return "com.quorvex.quorvexplugin.GamePlugin"; }
    /// Without a package, it asks about the game itself.
    static bool IsAppInstalled(const std::optional<std::string>& package);
    /// The plug-in answers with a message to that method of the named object.
    static void ShowExitConfirm(const std::string& objectName, const std::string& methodName);
    static void SocialShare(SocialServices target, const std::string& message);
    static void SocialShareWithScreenshot(SocialServices target, const std::string& message) {
        SocialShare(target, message);
    }

    // Adverts are the publisher's affair (see `QZSDKProxy`), so none comes this way.
    static void LoadVideoAd(const std::string&) {}
    static void ShowVideoAd() {}
    static void LoadAd(const std::string&) {}
    static void ShowAd(const std::string&) {}
    static void UseAppleAds() {}
    static void StartGoogleAnalytics(const std::string&) {}
    static bool IsVideoAdAvailable() { return false; }
    static bool IsAdLoaded() { return false; }
    static bool IsAdDisplayed() { return false; }
};

}  // namespace skarvel
