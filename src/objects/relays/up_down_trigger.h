#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

/// Fires when its object starts to rise, starts to fall, or comes down near its parent's height.
class UpDownTrigger : public Component {
public:
    static void Describe(Schema<UpDownTrigger>& schema);

    /// 1, -1 or 0.
    static float Dir(float value) { return value == 0 ? 0 : Sign(value); }

private:
    void OnEnable() override;
    void OnStep() override;

    Event m_RisingEvent;
    Event m_FallingEvent;
    Event m_LandEvent;

    float m_PrevY = 0;
    float m_Dir = 0;
    float m_PosY = 0;  ///< Like `m_PrevY`, but kept while disabled.
};

}  // namespace skarvel
