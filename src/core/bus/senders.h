#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/bus/data_events.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

// The ways in which scene and animation data send events without code of their own.

namespace skarvel {

/// Broadcasts a list of bus events.
class SendMessage : public Component {
public:
    static void Describe(Schema<SendMessage>& schema);

    void BroadcastEvent();
    void BroadcastEvent(const SentEvent& name);

    bool HasFired() const { return m_HasFired; }
    void SetHasFired(bool fired) { m_HasFired = fired; }

private:
    void OnDisable() override { m_HasFired = false; }

    bool m_OneShot = false;
    std::vector<SentEvent> m_Messages;
    bool m_HasFired = false;
};

/// Either a bound event, or a bus event written as its name and up to two texts: "PlaySequence,open".
struct SuperEvent {
    enum class Type { SPECIFIC, GLOBAL };
    friend constexpr auto EnumNames(Type) { return std::array{"SPECIFIC", "GLOBAL"}; }

    static void Describe(Schema<SuperEvent>& schema);
    void Evaluate() const;
    /// A global one's name, before any comma, must be heard by something.
    void CheckName(const DataNode& map) const;

    Type m_EventType = Type::SPECIFIC;
    std::string m_GlobalEvent;
    Event m_Event;
};

/// A named message to a part of an object's tree, or a bus event with at most one text.
struct Callback {
    enum class CallbackType { TARGET, ROOT, CHILDREN, GLOBAL };
    friend constexpr auto EnumNames(CallbackType) { return std::array{"TARGET", "ROOT", "CHILDREN", "GLOBAL"}; }

    static void Describe(Schema<Callback>& schema);
    void Evaluate(Object& target) const;
    /// Its name is a bus event or a named message, as its type says.
    void CheckName(const DataNode& map) const;

    std::string m_CallbackName;
    CallbackType m_CallbackType = CallbackType::TARGET;
    Ref<Object> m_Target;
};

/// Three bound events for clips and other events to call.
class EventFunction : public Component {
public:
    static void Describe(Schema<EventFunction>& schema);

    void InvokeEventA() { m_EventA.Invoke(); }
    void InvokeEventB() { m_EventB.Invoke(); }
    void InvokeEventC() { m_EventC.Invoke(); }

private:
    Event m_EventA;
    Event m_EventB;
    Event m_EventC;
};

}  // namespace skarvel
