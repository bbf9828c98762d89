#pragma once

#include "core/managers/singleton.h"
#include "player/input/multistick.h"

namespace skarvel {

/// A stick drawn on the screen, as a thumb in a ring that follows it. It is idle until it is set up.
class Joystick : public Singleton<Joystick> {
public:
    static void Describe(Schema<Joystick>& schema);

    void Setup(Vec2 touchPosition);

    bool m_Right = false;
    bool m_Left = false;
    bool m_Moved = false;
    int m_FingerID = Multistick::FINGER_OFF;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { m_IsSetup = false; }
    void CenterParts();

    Ref<Object> m_Outer;
    Ref<Object> m_Thumb;
    float m_DeadZone = 0;
    bool m_Visualise = false;
    bool m_IsSetup = false;
};

}  // namespace skarvel
