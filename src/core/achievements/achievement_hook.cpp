/*
 * Ties an achievement tag from data to two methods that data can call by name: one unlocks
 * directly through `Achievements`, the other goes through a stat of the Steam hook.
 */
#include "core/achievements/achievement_hook.h"

#include "core/achievements/achievements.h"
#include "engine/scene/schema.h"
#include "frontend/services/steam_hooks.h"

namespace skarvel {

void AchievementHook::Describe(Schema<AchievementHook>& schema) {
    // Data refers to the methods by these strings, spelling included, so they cannot be changed
    // here alone.
    schema.Field("m_AchievementTag", &AchievementHook::m_AchievementTag)
        .Method("FireOneTimeAchievemnt", &AchievementHook::FireOneTimeAchievemnt)
        .Method("IncrementAchievement", &AchievementHook::IncrementAchievement);
}

void AchievementHook::OnCreate() {
    m_HookInstance = SteamGameHook::Instance();
}

void AchievementHook::IncrementAchievement() {
    if (m_HookInstance->GetStat(m_AchievementTag, m_StatCounter))
        m_HookInstance->ProgressAchievement(m_AchievementTag, m_StatCounter);
}

void AchievementHook::FireOneTimeAchievemnt() {
    Achievements::Unlock(m_AchievementTag);
}

}  // namespace skarvel
