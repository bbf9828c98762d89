/*
 * Passes the game's requests on to the phone: events to analytics, achievements to SocialManager,
 * and dialogs, sharing and package queries to a Java plug-in through static calls. The functions
 * keep no state of their own.
 */
#include "frontend/services/game_services.h"

#include "core/edition.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/phone/phone.h"

namespace skarvel {
namespace {

constexpr float COMPLETE_PERCENT = 100;

std::optional<std::string> CallPlugin(const std::string& method, const std::vector<std::string>& arguments) {
    return Phone::Current().java->CallStatic(GameServices::GetJavaClass(), method, arguments);
}

template <class Value>
void Track(const std::string& category, const std::string& action, const Value& value) {
    // One template serves text and numbers alike; the value becomes the event's single parameter,
    // named after the action.
    Phone::Current().analytics->Record(category, {{action, value}});
    Log::Info("TrackEvent: {} {} {}", category, action, value);
}

}  // namespace

std::string GameServices::GetGameName(bool bundleName) {
    const std::string identifier = Edition::Current().identifier;
    // "com.example.game" gives "game", and an identifier without a dot comes back whole.
    return bundleName ? identifier : Split(identifier, '.').back();
}

void GameServices::TrackEvent(const std::string& category, const std::string& action, const std::string& label) {
    Track(category, action, label);
}

void GameServices::TrackEventWithValue(const std::string& category, const std::string& action, double value) {
    Track(category, action, value);
}

void GameServices::TrackScreenView(const std::string& screenName) {
    Phone::Current().analytics->Record(screenName, {});
    Log::Info("TrackEvent: {}", screenName);
}

void GameServices::ReportAchievement(const std::string& achievementId) {
    // Reports the full 100 per cent at once; SocialManager drops the report when signed out or
    // when the achievement is already known to be complete.
    SocialManager::ReportAchievementProgress(achievementId, COMPLETE_PERCENT);
}

bool GameServices::IsAppInstalled(const std::optional<std::string>& package) {
    // A call that yields no answer compares unequal to "true" and so counts as not installed.
    return CallPlugin("getIsPackagedInstalled", {package.value_or(GetGameName(true))}) == "true";
}

void GameServices::ShowExitConfirm(const std::string& objectName, const std::string& methodName) {
    CallPlugin("showDialogConfirm", {"Exit", "Are you sure?", objectName, methodName});
}

void GameServices::SocialShare(SocialServices, const std::string& message) {
    CallPlugin("openSharePanel", {message});
}

}  // namespace skarvel
