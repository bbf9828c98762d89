#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// Follows a share of an anchor's movement: 1 moves with it, 0.5 half as far.
class ParallaxJoint : public Component {
public:
    static void Describe(Schema<ParallaxJoint>& schema);

    /// Ignores whatever the anchor does up to the next frame.
    void Reset() { m_HasUpdated = false; }

    Ref<Object> m_TargetAnchor;
    float m_TrackingTightness = 1;

private:
    void OnEnable() override { Reset(); }
    void OnFrame() override;

    Vec2 m_TargetDeltaPos;  ///< Where the anchor was last seen.
    bool m_HasUpdated = false;
};

}  // namespace skarvel
