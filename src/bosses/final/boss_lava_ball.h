#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class MoveByCurve;
class ParticleSystem;

/// For data to bind: a ball that leaps once along a curve, and a warning to go before it.
class BossLavaBall : public Component {
public:
    static void Describe(Schema<BossLavaBall>& schema);

    void Fire();
    Routine Warning();

private:
    void StartWarning() { Start(Warning()); }

    Ref<MoveByCurve> m_CurveMovement;
    Ref<ParticleSystem> m_WarningParticles;
    float m_WarningWait = 0;
};

}  // namespace skarvel
