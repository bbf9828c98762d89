/*
 * Turns names written in scene and animation data into bus events, bound events and messages sent
 * down an object tree. The `Describe` functions register fields and callable methods, and hand
 * `CheckName` to the schema for the two types whose text can carry a name with further texts.
 * `CheckName` looks at the part before the first comma, while `Evaluate` splits the whole text
 * and, for a bus event, picks the signature from the number of parts.
 */
#include "core/bus/senders.h"

#include "core/bus/messenger.h"
#include "core/utils/utils.h"
#include "engine/base/strings.h"
#include "engine/data/data_node.h"
#include "engine/scene/message_name.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

/// The name in a text that may carry texts after it, each after a comma.
std::string_view NameIn(const std::string& text) {
    // Without a comma `find` gives `npos`, and `substr` then keeps the whole text. The result
    // points into `text`, so it must not outlive it.
    return std::string_view(text).substr(0, text.find(','));
}

}  // namespace

void SendMessage::Describe(Schema<SendMessage>& schema) {
    schema.Field("m_OneShot", &SendMessage::m_OneShot)
        .Field("m_Messages", &SendMessage::m_Messages)
        .Method("BroadcastEvent", &SendMessage::BroadcastEvent)
        .MethodWith("BroadcastEvent", &SendMessage::BroadcastEvent)
        .MethodWith("SetHasFired", &SendMessage::SetHasFired);
}

void SendMessage::BroadcastEvent() {
    if (m_OneShot && m_HasFired) return;
    // The flag is set before the loop, so a listener that calls back here during the broadcast
    // cannot start a one-shot list again. `OnDisable` or `SetHasFired(false)` arms it anew.
    m_HasFired = true;
    for (const SentEvent& name : m_Messages) BroadcastEvent(name);
}

// Sends the one event whatever `m_OneShot` says, and leaves `m_HasFired` as it was.
void SendMessage::BroadcastEvent(const SentEvent& name) {
    Messenger<>::Announce(name);
}

void SuperEvent::Describe(Schema<SuperEvent>& schema) {
    schema.Field("m_EventType", &SuperEvent::m_EventType)
        .Field("m_GlobalEvent", &SuperEvent::m_GlobalEvent)
        .Field("m_Event", &SuperEvent::m_Event)
        .Checked(&SuperEvent::CheckName);
}

void SuperEvent::CheckName(const DataNode& map) const {
    if (m_EventType == Type::GLOBAL) CheckSomethingHears(map.PlaceOf("m_GlobalEvent"), NameIn(m_GlobalEvent));
}

void SuperEvent::Evaluate() const {
    if (m_EventType == Type::SPECIFIC) return m_Event.Invoke();
    if (m_GlobalEvent.empty()) return;

    const std::vector<std::string> parts = Split(m_GlobalEvent, ',');
    // The signature follows the number of texts: "PlaySequence,open" gives two parts, so "open"
    // goes out through `Messenger<std::string>`. A count other than 2 or 3 sends the name alone.
    if (parts.size() == 2)
        Messenger<std::string>::Announce(parts[0], parts[1]);
    else if (parts.size() == 3)
        Messenger<std::string, std::string>::Announce(parts[0], parts[1], parts[2]);
    else
        Messenger<>::Announce(parts[0]);
}

void Callback::Describe(Schema<Callback>& schema) {
    schema.Field("m_CallbackName", &Callback::m_CallbackName)
        .Field("m_CallbackType", &Callback::m_CallbackType)
        .Field("m_Target", &Callback::m_Target)
        .Checked(&Callback::CheckName);
}

void Callback::CheckName(const DataNode& map) const {
    const DataNode& where = map.PlaceOf("m_CallbackName");
    if (m_CallbackType == CallbackType::GLOBAL) return CheckSomethingHears(where, NameIn(m_CallbackName));
    CheckSomethingAnswers(where, NameIn(m_CallbackName));
}

void Callback::Evaluate(Object& target) const {
    if (m_CallbackName.empty()) return Utils::Log("No callback string entered.");

    const std::vector<std::string> parts = Split(m_CallbackName, ',');
    const std::string& name = parts[0];
    switch (m_CallbackType) {
        case CallbackType::TARGET:
            target.SendDown(name);
            break;
        case CallbackType::ROOT:
            target.Root().SendDown(name);
            break;
        case CallbackType::CHILDREN:
            // The call starts at each child, so the target gets no call of its own.
            for (Object* child : target.Children()) child->SendDown(name);
            break;
        case CallbackType::GLOBAL:
            if (parts.size() == 2)
                Messenger<std::string>::Announce(name, parts[1]);
            else
                Messenger<>::Announce(name);
            break;
    }
}

void EventFunction::Describe(Schema<EventFunction>& schema) {
    schema.Field("m_EventA", &EventFunction::m_EventA)
        .Field("m_EventB", &EventFunction::m_EventB)
        .Field("m_EventC", &EventFunction::m_EventC)
        .Method("InvokeEventA", &EventFunction::InvokeEventA)
        .Method("InvokeEventB", &EventFunction::InvokeEventB)
        .Method("InvokeEventC", &EventFunction::InvokeEventC);
}

}  // namespace skarvel
