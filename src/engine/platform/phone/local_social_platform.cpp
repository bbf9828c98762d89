#include "engine/platform/phone/local_social_platform.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/save_folder.h"

namespace skarvel {
namespace {

constexpr float COMPLETE_PERCENT = 100;

/// A line is an id, a blank and a percentage.
std::optional<AchievementRecord> ReadRecord(std::string_view line) {
    const std::vector<std::string> words = Split(line, ' ');
    const std::optional<float> percent = words.size() == 2 ? ParseFloat(words[1]) : std::nullopt;
    if (!percent) return std::nullopt;
    return AchievementRecord{words[0], *percent >= COMPLETE_PERCENT, *percent};
}

}  // namespace

LocalSocialPlatform::LocalSocialPlatform() {
    try {
        Load();
    } catch (const SaveError& error) {
        Log::Warning("The achievements cannot be read: {}", error.what());
    }
}

void LocalSocialPlatform::Load() {
    const std::optional<std::string> text = SaveFolder::Read(FILE_NAME);
    if (!text) return;
    m_Records.clear();
    bool damaged = false;
    for (const std::string& line : Split(*text, '\n')) {
        if (const auto record = ReadRecord(line))
            m_Records.push_back(*record);
        else
            damaged |= !line.empty();
    }
    if (damaged)
        Log::Warning("Some achievements cannot be read; the file is kept as {}", SaveFolder::KeepAside(FILE_NAME));
    m_SignedIn = true;
    if (damaged) Store(m_Records);
}

bool LocalSocialPlatform::Store(const std::vector<AchievementRecord>& records) {
    std::string text;
    for (const AchievementRecord& record : records) text += fmt::format("{} {}\n", record.id, record.percent);
    try {
        SaveFolder::Write(FILE_NAME, text);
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
    std::vector<AchievementRecord> records = m_Records;
    const auto known = std::ranges::find(records, achievementId, &AchievementRecord::id);
    AchievementRecord& record = known != records.end() ? *known : records.emplace_back(achievementId);
    record.percent = std::min(std::max(record.percent, percent), COMPLETE_PERCENT);
    record.completed = record.percent >= COMPLETE_PERCENT;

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
