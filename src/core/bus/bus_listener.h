#pragma once

#include <string>

#include "core/bus/data_events.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

/// Lets data answer a bus event without an argument: fires a bound event whenever it hears that one.
class BusListener : public Component {
public:
    static void Describe(Schema<BusListener>& schema);

private:
    void OnEnable() override;
    void Answer() { m_Event.Invoke(); }

    HeardEvent m_Message;
    Event m_Event;
};

}  // namespace skarvel
