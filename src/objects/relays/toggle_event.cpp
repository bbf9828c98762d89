/*
 * Flips a stored flag on each call and fires the event that matches the new state.
 */
#include "objects/relays/toggle_event.h"

#include "engine/scene/schema.h"

namespace skarvel {

void ToggleEvent::Describe(Schema<ToggleEvent>& schema) {
    schema.Field("activated", &ToggleEvent::activated)
        .Field("OnActivated", &ToggleEvent::OnActivated)
        .Field("OnDeactivated", &ToggleEvent::OnDeactivated)
        .Method("ToggleFunction", &ToggleEvent::ToggleFunction)
        .Method("Reset", &ToggleEvent::Reset);
}

void ToggleEvent::ToggleFunction() {
    // The flip comes first: starting from off, the first call fires OnActivated and the second
    // OnDeactivated.
    activated = !activated;
    (activated ? OnActivated : OnDeactivated).Invoke();
}

}  // namespace skarvel
