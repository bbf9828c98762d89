#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

/// Lets a switch turn anything on and off through two bound events.
class ToggleEvent : public Component {
public:
    static void Describe(Schema<ToggleEvent>& schema);

    void ToggleFunction();
    /// Back to off, without firing.
    void Reset() { activated = false; }

private:
    bool activated = false;
    Event OnActivated;
    Event OnDeactivated;
};

}  // namespace skarvel
