#pragma once

#include "engine/math/vec3.h"
#include "engine/scene/component.h"

namespace skarvel {

/// Holds its object at the angle that it was created with, while its parent turns.
class KeepRotation : public Component {
public:
    static void Describe(Schema<KeepRotation>& schema);

private:
    void OnCreate() override { m_InitialRotation = Angle(); }
    void OnLateFrame() override;

    float Angle() const { return m_Local ? Owner().LocalRotation() : Owner().Rotation(); }

    Vec3 m_LockAxes;  ///< Objects turn about z only: 1 holds it, 0 leaves it free, and between eases it back.
    bool m_Local = false;
    float m_InitialRotation = 0;
};

}  // namespace skarvel
