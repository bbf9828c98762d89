#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// Lets data unlock an achievement.
class AchievementHook : public Component {
public:
    static void Describe(Schema<AchievementHook>& schema);

    void FireOneTimeAchievemnt();

private:
    std::string m_AchievementTag;
};

}  // namespace skarvel
