/*
 * Turns the sideways gap between a thumb and its ring into left and right flags, once Setup has
 * been called. Disabling it makes it wait for another Setup.
 */
#include "player/input/joystick.h"

#include "engine/base/log.h"
#include "engine/scene/schema.h"

namespace skarvel {

void Joystick::Describe(Schema<Joystick>& schema) {
    schema.Field("m_Outer", &Joystick::m_Outer)
        .Field("m_Thumb", &Joystick::m_Thumb)
        .Field("m_DeadZone", &Joystick::m_DeadZone)
        .Field("m_Visualise", &Joystick::m_Visualise)
        .MethodWith("Setup", &Joystick::Setup);
}

void Joystick::Setup(Vec2 touchPosition) {
    SetPosition(touchPosition);
    m_IsSetup = true;
    CenterParts();
}

void Joystick::OnEnable() {
    Singleton::OnEnable();
    m_FingerID = Multistick::FINGER_OFF;
    m_Moved = m_Right = m_Left = false;
    CenterParts();
}

void Joystick::OnFirstFrame() {
    if (m_Visualise) Log::Info("<color=cyan>Visualising Joystick</color>");
}

void Joystick::OnFrame() {
    if (!m_IsSetup) return;
    // Both positions are read before the ring moves, so the flags tell of the gap as it was found.
    // With a dead zone of 10, a ring at 100 and a thumb at 130 set m_Right, and the ring goes to
    // 119.999.
    const Vec2 ring = m_Outer->Position();
    const float thumbX = m_Thumb->Position().x;
    m_Right = thumbX - ring.x > m_DeadZone;
    m_Left = ring.x - thumbX > m_DeadZone;
    m_Outer->SetPosition({TrailingOrigin(ring.x, thumbX, m_DeadZone), ring.y});
}

void Joystick::CenterParts() {
    m_Outer->SetLocalPosition({});
    m_Thumb->SetLocalPosition({});
}

}  // namespace skarvel
