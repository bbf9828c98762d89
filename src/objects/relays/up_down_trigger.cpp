/*
 * Compares the object's local height with that of the previous step, and fires events on a change
 * of vertical direction and on coming down past a fixed height.
 */
#include "objects/relays/up_down_trigger.h"

#include "engine/scene/schema.h"

namespace skarvel {
namespace {

constexpr float LANDING_HEIGHT_UNITS = 5;

}  // namespace

void UpDownTrigger::Describe(Schema<UpDownTrigger>& schema) {
    schema.Field("m_RisingEvent", &UpDownTrigger::m_RisingEvent)
        .Field("m_FallingEvent", &UpDownTrigger::m_FallingEvent)
        .Field("m_LandEvent", &UpDownTrigger::m_LandEvent);
}

void UpDownTrigger::OnEnable() {
    // Starting from the present height keeps a move made while disabled from counting as a rise or
    // fall.
    m_PrevY = Owner().LocalPosition().y;
    m_Dir = 0;
}

void UpDownTrigger::OnStep() {
    const float height = Owner().LocalPosition().y;
    const float direction = Dir(height - m_PrevY);
    // A step without movement stores 0, so rising again after a pause fires the event again.
    if (direction != m_Dir && direction != 0) (direction > 0 ? m_RisingEvent : m_FallingEvent).Invoke();
    // Fires on the crossing alone: a step from 8 to 4 fires, and one from 4 to 3 does not.
    if (height <= LANDING_HEIGHT_UNITS && m_PosY > LANDING_HEIGHT_UNITS) m_LandEvent.Invoke();
    m_PrevY = m_PosY = height;
    m_Dir = direction;
}

}  // namespace skarvel
