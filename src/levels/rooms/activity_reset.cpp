/*
 * Records every component's enabled state once at creation and puts it back on request. Components
 * added later are not covered.
 */
#include "levels/rooms/activity_reset.h"

#include "engine/scene/schema.h"

namespace skarvel {

void ActivityReset::Describe(Schema<ActivityReset>& schema) {
    schema.Field("m_InactiveVariables", &ActivityReset::m_InactiveVariables)
        .Method("ResetComponentActivity", &ActivityReset::ResetComponentActivity);
}

void ActivityReset::OnCreate() {
    for (Component* component : Owner().GetAllAtOrBelow<Component>())
        m_AllComponents.emplace_back(component, component->IsEnabled());
}

void ActivityReset::ResetComponentActivity() {
    for (const auto& [component, wasEnabled] : m_AllComponents)
        if (component) component->SetEnabled(wasEnabled);
    m_InactiveVariables.Invoke();
}

}  // namespace skarvel
