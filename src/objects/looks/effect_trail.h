#pragma once

#include "engine/particles/trail_renderer.h"
#include "engine/scene/schema.h"

namespace skarvel {

/// Gives a pooled object's trail its length back each time the object is used.
class EffectTrail : public Component {
public:
    static void Describe(Schema<EffectTrail>& schema) { schema.Field("m_TrailTime", &EffectTrail::m_TrailTime); }

private:
    void OnCreate() override { m_Trail = Get<TrailRenderer>(); }
    void OnEnable() override { m_Trail->time = m_TrailTime; }

    float m_TrailTime = 0;  ///< Seconds.
    Ref<TrailRenderer> m_Trail;
};

}  // namespace skarvel
