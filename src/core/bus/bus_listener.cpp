/*
 * Subscribes to the event that data names each time the component is enabled; `Listen` sees to the
 * removal when it is disabled.
 */
#include "core/bus/bus_listener.h"

#include "core/bus/messenger.h"
#include "engine/scene/schema.h"

namespace skarvel {

void BusListener::Describe(Schema<BusListener>& schema) {
    schema.Field("m_Message", &BusListener::m_Message).Field("m_Event", &BusListener::m_Event);
}

void BusListener::OnEnable() {
    Listen(this, m_Message, &BusListener::Answer);
}

}  // namespace skarvel
