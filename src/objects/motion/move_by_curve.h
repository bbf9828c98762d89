#pragma once

#include "engine/anim/keys.h"
#include "engine/scene/component.h"

namespace skarvel {

/// Moves its object along an axis by a curve, step by step.
class MoveByCurve : public Component {
public:
    static void Describe(Schema<MoveByCurve>& schema);

    /// With `loops` above 0 it stops that many steps after the curve's last key; without a limit it runs for ever.
    void Play(int loops);
    /// Stops at the curve's start.
    void Complete();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    void PlaceAt(float curveTime);

    bool m_PlayOnAwake = true;
    float m_Multiplier = 0;
    Vec2 m_Axis;
    Vec2 m_Offset;
    float m_AnimDuration = 1;  ///< Seconds for one unit of the curve's time.
    float m_TimerStart = 0;    ///< Where it starts, as a share of the curve's length.
    Curve m_Curve;

    float m_Timer = 0;
    bool m_IsPlaying = false;
    int m_Loops = 0;
    int m_LoopCounter = 0;
    float m_LastKeyTime = 0;
};

}  // namespace skarvel
