/*
 * Blends the angle back to the stored one in each late frame.
 */
#include "objects/motion/keep_rotation.h"

#include "engine/scene/schema.h"

namespace skarvel {

void KeepRotation::Describe(Schema<KeepRotation>& schema) {
    schema.Field("m_LockAxes", &KeepRotation::m_LockAxes).Field("m_Local", &KeepRotation::m_Local);
}

void KeepRotation::OnLateFrame() {
    // With z at 0.25, an angle of 40 and a start of 0 give 30.
    const float degrees = Lerp(Angle(), m_InitialRotation, Clamp01(m_LockAxes.z));
    if (m_Local) {
        Owner().SetLocalRotation(degrees);
    } else {
        Owner().SetRotation(degrees);
    }
}

}  // namespace skarvel
