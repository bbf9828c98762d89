/*
 * Wraps the phone's social platform and keeps a per-run copy of the player's achievement records.
 * Reports consult that copy, so an achievement known to be complete is not sent again, and a
 * successful report reloads it. Until a load has been answered the copy is empty, and an
 * achievement without a record counts as incomplete.
 */
#include "frontend/services/social_manager.h"

#include <algorithm>

#include "core/save/preference_keys.h"
#include "engine/base/per_run.h"
#include "engine/platform/phone/phone.h"
#include "engine/platform/preferences.h"

namespace skarvel {
namespace {

struct SocialState {
    bool _init = false;
    std::vector<AchievementRecord> achievements;
};

SocialPlatform& Platform() {
    return *Phone::Current().social;
}

// Shows a platform screen, signing in first if need be. The signed-in case is handled here because
// SignIn then returns without calling its answer.
void ShowSignedIn(void (SocialPlatform::*show)()) {
    const auto showOnSuccess = [show](bool success) {
        if (success) (Platform().*show)();
    };
    if (SocialManager::SignedIn())
        showOnSuccess(true);
    else
        SocialManager::SignIn(showOnSuccess, false);
}

}  // namespace

void SocialManager::Init(const Answer&) {
    PerRun<SocialState>()._init = true;
}

bool SocialManager::SignedIn() {
    return Platform().IsAuthenticated();
}

void SocialManager::SignIn(Answer answer, bool userActivated) {
    if (SignedIn()) return;
    if (userActivated) Preferences::SetInt(prefs::SIGNED_OUT, 0);
    // An empty answer is replaced by one that does nothing, so the platform has something to call.
    Platform().Authenticate(answer ? std::move(answer) : [](bool) {});
}

void SocialManager::SignOut() {
    Preferences::SetInt(prefs::SIGNED_OUT, 1);
}

void SocialManager::ProcessAuthentication(bool success) {
    if (success) LoadAchievements();
}

void SocialManager::ShowAchievementUI() {
    ShowSignedIn(&SocialPlatform::ShowAchievements);
}

void SocialManager::ShowLeaderboardUI() {
    ShowSignedIn(&SocialPlatform::ShowLeaderboard);
}

void SocialManager::ReportScore(std::int64_t score, const std::string& leaderboardId) {
    if (SignedIn()) Platform().ReportScore(score, leaderboardId, [](bool) {});
}

// True means already known to be complete, or confirmed during the call. An answer that comes
// later leaves the result false, though its success still reloads the records.
bool SocialManager::ReportAchievementProgress(const std::string& id, float percent) {
    if (!SignedIn()) return false;
    if (IsAchievementComplete(id)) return true;
    // Shared, because the answer may come after this call has returned.
    const auto confirmed = std::make_shared<bool>(false);
    Platform().ReportProgress(id, percent, [confirmed](bool success) {
        *confirmed = success;
        if (success) LoadAchievements();
    });
    return *confirmed;
}

bool SocialManager::AddAchievementProgress(const std::string& id, float add) {
    const AchievementRecord* record = GetAchievement(id);
    // A record at 40 with 25 added reports 65; without a record the sum starts from 0.
    return ReportAchievementProgress(id, add + (record ? record->percent : 0));
}

// The pointer leads into the stored list and is void once ProcessLoadedAchievements replaces that
// list, so it must not be kept.
const AchievementRecord* SocialManager::GetAchievement(const std::string& id) {
    const auto& achievements = PerRun<SocialState>().achievements;
    const auto record = std::ranges::find(achievements, id, &AchievementRecord::id);
    return record == achievements.end() ? nullptr : &*record;
}

bool SocialManager::IsAchievementComplete(const std::string& id) {
    const AchievementRecord* record = GetAchievement(id);
    return record && record->completed;
}

void SocialManager::LoadAchievements() {
    Platform().LoadAchievements(&ProcessLoadedAchievements);
}

void SocialManager::ProcessLoadedAchievements(const std::vector<AchievementRecord>& list) {
    PerRun<SocialState>().achievements = list;
}

void SocialManager::ResetAchievementsHandler(bool status) {
    if (!status) return;
    // Emptied before the reload, so that old completed records do not hold back new reports while
    // the answer is awaited.
    ProcessLoadedAchievements({});
    LoadAchievements();
}

}  // namespace skarvel
