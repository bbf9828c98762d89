/*
 * Adds a share of the anchor's movement since the last frame to its own position.
 */
#include "objects/motion/parallax_joint.h"

#include "engine/scene/schema.h"

namespace skarvel {

void ParallaxJoint::Describe(Schema<ParallaxJoint>& schema) {
    schema.Field("m_TargetAnchor", &ParallaxJoint::m_TargetAnchor)
        .Field("m_TrackingTightness", &ParallaxJoint::m_TrackingTightness)
        .Method("Reset", &ParallaxJoint::Reset);
}

void ParallaxJoint::OnFrame() {
    if (!m_TargetAnchor) return;
    const Vec2 anchor = m_TargetAnchor->Position();
    // The first frame after a Reset only notes the anchor. Without a Reset, a change of anchor
    // would count as movement.
    if (std::exchange(m_HasUpdated, true)) SetPosition(Position() + (anchor - m_TargetDeltaPos) * m_TrackingTightness);
    m_TargetDeltaPos = anchor;
}

}  // namespace skarvel
