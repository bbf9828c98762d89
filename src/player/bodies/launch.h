#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// Throws its body, in a direction and at a speed drawn from two ranges.
class Launch : public Component {
public:
    static void Describe(Schema<Launch>& schema);

    void DoLaunch();
    /// Adds an impulse of `m_Force` instead.
    void DoLaunch(Vec2 direction);

private:
    void OnEnable() override;

    bool m_PlayOnEnable = false;
    Vec2 m_Direction;
    Vec2 m_MaxDirection;
    float m_Force = 0;
    float m_MaxForce = 0;
};

}  // namespace skarvel
