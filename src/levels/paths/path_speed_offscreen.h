#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class OnPath;

/// Gives a follower another speed while it cannot be seen, so that a chaser neither falls behind nor runs ahead.
class PathSpeedOffscreen : public Component {
public:
    static void Describe(Schema<PathSpeedOffscreen>& schema);

private:
    void OnFrame() override;

    float m_SpeedOffScreen = 0;
    Vec2 m_Offset;  ///< Of the point that must be seen.
    Ref<OnPath> m_PathLink;
};

}  // namespace skarvel
