#pragma once

#include <span>

#include "engine/scene/component.h"
#include "engine/scene/message_name.h"

namespace skarvel {

/// One end of a room's wiring. The importer adds it to the tiles that a `conn` element joins.
class ConnectionLink : public Component {
public:
    void SendToAll(std::string_view message) const;

    std::vector<Ref<Object>> m_Others;
};

/// The sending side of a link: makes the linked objects run a method by its name.
class ConnectionTrigger : public Component {
public:
    static void Describe(Schema<ConnectionTrigger>& schema);

    void TriggerConnection() { TriggerConnection(m_DefaultFunctionName); }
    void TriggerConnection(std::string_view function);
    /// The way for data, which has the name checked when it loads.
    void TriggerConnection(const MessageName& function) { TriggerConnection(function.Text()); }

    /// Null without a link, and until the first frame after enabling.
    Ref<ConnectionLink> Connection() const { return m_Connection; }
    std::span<const Ref<Object>> LinkedObjects() const;

private:
    void OnEnable() override { m_Initialised = false; }
    void OnFrame() override;

    MessageName m_DefaultFunctionName;
    bool m_Initialised = false;
    Ref<ConnectionLink> m_Connection;
};

}  // namespace skarvel
