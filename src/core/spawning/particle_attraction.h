#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class ParticleSystem;

/// Pulls the particles of its object's system towards a target; they slow down as they close in.
class ParticleAttraction : public Component {
public:
    static void Describe(Schema<ParticleAttraction>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;

    float m_Speed = 1;
    Ref<Object> m_Target;
    bool m_PointTowardsTarget = false;
    Ref<ParticleSystem> m_System;
};

}  // namespace skarvel
