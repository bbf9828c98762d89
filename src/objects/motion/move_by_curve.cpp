/*
 * Places an object in its parent's space by sampling a curve. m_Timer counts in the curve's time,
 * and OnCreate must read the last key before OnEnable turns the starting share into a time.
 */
#include "objects/motion/move_by_curve.h"

#include "engine/base/clock.h"
#include "engine/scene/schema.h"

namespace skarvel {

void MoveByCurve::Describe(Schema<MoveByCurve>& schema) {
    schema.Field("m_PlayOnAwake", &MoveByCurve::m_PlayOnAwake)
        .Field("m_Multiplier", &MoveByCurve::m_Multiplier)
        .Field("m_Axis", &MoveByCurve::m_Axis)
        .Field("m_Offset", &MoveByCurve::m_Offset)
        .Field("m_AnimDuration", &MoveByCurve::m_AnimDuration)
        .Field("m_TimerStart", &MoveByCurve::m_TimerStart)
        .Field("m_Curve", &MoveByCurve::m_Curve)
        .MethodWith("Play", &MoveByCurve::Play)
        .Method("Complete", &MoveByCurve::Complete);
}

void MoveByCurve::Play(int loops) {
    m_IsPlaying = true;
    // Without a new limit, the earlier limit and count stay.
    if (loops <= 0) return;
    m_Loops = loops;
    m_LoopCounter = 0;
}

void MoveByCurve::Complete() {
    PlaceAt(0);
    m_IsPlaying = false;
}

void MoveByCurve::OnCreate() {
    if (m_PlayOnAwake) m_IsPlaying = true;
    m_LastKeyTime = m_Curve.LastTime();
}

void MoveByCurve::OnEnable() {
    m_Timer = m_TimerStart * m_LastKeyTime;
    PlaceAt(m_Timer);
}

void MoveByCurve::OnStep() {
    if (!m_IsPlaying) return;
    // The count rises only past the last key: with m_Loops at 2, two such steps still place the
    // object and the third stops it.
    if (m_Timer >= m_LastKeyTime && m_Loops > 0 && m_LoopCounter++ >= m_Loops) {
        m_Timer = 0;
        m_IsPlaying = false;
        return;
    }
    PlaceAt(m_Timer);
    // With m_AnimDuration at 2, a curve that ends at 1.5 takes 3 seconds.
    m_Timer += Clock::STEP_SECONDS / m_AnimDuration;
}

void MoveByCurve::PlaceAt(float curveTime) {
    Owner().SetLocalPosition(m_Axis.Normalized() * (m_Curve.At(curveTime) * m_Multiplier) + m_Offset);
}

}  // namespace skarvel
