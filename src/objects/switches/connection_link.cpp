/*
 * Carries named messages from a trigger to the objects wired to it. The trigger picks up the link
 * on its own object in its first frame after enabling, unless one was assigned, and until it has
 * one, sending does nothing.
 */
#include "objects/switches/connection_link.h"

#include "engine/base/log.h"
#include "engine/scene/schema.h"

namespace skarvel {

void ConnectionLink::SendToAll(std::string_view message) const {
    for (const Ref<Object>& other : m_Others)
        if (other) other->Send(message);
}

// The two TriggerConnection entries differ by argument: one sends the default name, the other a
// name given in the data.
void ConnectionTrigger::Describe(Schema<ConnectionTrigger>& schema) {
    schema.Field("m_DefaultFunctionName", &ConnectionTrigger::m_DefaultFunctionName)
        .Field("m_Connection", &ConnectionTrigger::m_Connection)
        .Method("TriggerConnection", &ConnectionTrigger::TriggerConnection)
        .MethodWith<const MessageName&>("TriggerConnection", &ConnectionTrigger::TriggerConnection);
}

void ConnectionTrigger::OnFrame() {
    // The importer adds the link only after the tile has been enabled.
    if (!std::exchange(m_Initialised, true) && !m_Connection) m_Connection = Get<ConnectionLink>();
}

void ConnectionTrigger::TriggerConnection(std::string_view function) {
    if (!m_Connection) return;
    Log::Info("Sending event: {}", function);
    m_Connection->SendToAll(function);
}

std::span<const Ref<Object>> ConnectionTrigger::LinkedObjects() const {
    if (!m_Connection) return {};
    // This is a view of the link's own list, so it must not be kept across changes to that list.
    return m_Connection->m_Others;
}

}  // namespace skarvel
