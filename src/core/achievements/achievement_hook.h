/*
 * Gives data two ways to an achievement under one tag; the one through the stat needs the hook
 * that `OnCreate` fetches.
 */
#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class SteamGameHook;

/// Lets data unlock an achievement.
class AchievementHook : public Component {
public:
    static void Describe(Schema<AchievementHook>& schema);

    void FireOneTimeAchievemnt();
    void IncrementAchievement();

private:
    void OnCreate() override;

    std::string m_AchievementTag;
    int m_StatCounter = 0;
    Ref<SteamGameHook> m_HookInstance;
};

}  // namespace skarvel
