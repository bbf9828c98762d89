#include "core/achievements/achievement_hook.h"

#include "core/achievements/achievements.h"
#include "engine/scene/schema.h"

namespace skarvel {

void AchievementHook::Describe(Schema<AchievementHook>& schema) {
    schema.Field("m_AchievementTag", &AchievementHook::m_AchievementTag)
        .Method("FireOneTimeAchievemnt", &AchievementHook::FireOneTimeAchievemnt);
}

void AchievementHook::FireOneTimeAchievemnt() {
    Achievements::Unlock(m_AchievementTag);
}

}  // namespace skarvel
