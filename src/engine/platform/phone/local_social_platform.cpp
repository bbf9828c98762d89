/*
 * Keeps the achievements in memory and in one text file, whose presence stands for a signed-in
 * player. The constructor restores both the records and the sign-in; after that, a progress report
 * changes memory only once the file holds the new records. Answers are given during the call, so
 * the caller's function runs before the method returns.
 */
#include "engine/platform/phone/local_social_platform.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/phone/achievement_file.h"
#include "engine/platform/save_folder.h"

namespace skarvel {

LocalSocialPlatform::LocalSocialPlatform() {
    try {
        Load();
    } catch (const SaveError& error) {
        Log::Error("The damaged achievements could not be kept aside, and are left as they are: {}", error.what());
    }
}

// The file is there only once the player has signed in, and so a damaged one still means a signed-in player.
void LocalSocialPlatform::Load() {
    if (!SaveFolder::Has(FILE_NAME)) return;
    ParsedAchievements parsed = SaveFolder::ReadParsed(FILE_NAME, ParseAchievements);
    m_Records = std::move(parsed.records);
    if (parsed.damaged) {
        // If this throws, the rewrite and the sign-in below are both skipped. The player then
        // stays signed out, and progress reports cannot write over the damaged file.
        Log::Warning("Some achievements cannot be read; the file is kept as {}", SaveFolder::KeepAside(FILE_NAME));
        Store(m_Records);
    }
    m_SignedIn = true;
}

bool LocalSocialPlatform::Store(const std::vector<AchievementRecord>& records) {
    try {
        SaveFolder::Write(FILE_NAME, FormatAchievements(records));
        return true;
    } catch (const SaveError& error) {
        Log::Error("The achievements were not saved: {}", error.what());
        return false;
    }
}

void LocalSocialPlatform::Authenticate(Answer answer) {
    // A file that is there but could not be read must not be written over.
    if (!m_SignedIn && !SaveFolder::Has(FILE_NAME)) m_SignedIn = Store({});
    answer(m_SignedIn);
}

void LocalSocialPlatform::ReportProgress(const std::string& achievementId, float percent, Answer answer) {
    // Changed as a copy, so a failed write leaves the records in memory as they were.
    std::vector<AchievementRecord> records = m_Records;
    const auto known = std::ranges::find(records, achievementId, &AchievementRecord::id);
    AchievementRecord& record = known != records.end() ? *known : records.emplace_back(achievementId);
    // Progress never falls and stops at the limit: with 40 stored, a report of 25 keeps 40, and
    // one of 130 gives 100.
    record.percent = std::min(std::max(record.percent, percent), COMPLETE_PERCENT);
    record.completed = record.percent >= COMPLETE_PERCENT;

    // Without a sign-in, Store is not called and the answer is false.
    const bool stored = m_SignedIn && Store(records);
    if (stored) m_Records = std::move(records);
    answer(stored);
}

void LocalSocialPlatform::ReportScore(std::int64_t score, const std::string& leaderboardId, Answer answer) {
    Log::Info("No leaderboard takes the score {} for {}", score, leaderboardId);
    answer(false);
}

void LocalSocialPlatform::ShowAchievements() {
    if (achievementsScreen)
        achievementsScreen(m_Records);
    else
        Log::Info("This scene has no list of achievements");
}

void LocalSocialPlatform::ShowLeaderboard() {
    Log::Info("There is no leaderboard on this platform");
}

}  // namespace skarvel
