#pragma once

#include <exception>
#include <utility>

#include "engine/data/data_error.h"
#include "engine/scene/component.h"

namespace skarvel {

void ReportFailure(const Component& component, const std::exception& failure);

/// A call that the engine is making into a component. Each links to the one around it, so that the calls under way
/// form a chain through the stack.
class CallUnderWay {
public:
    explicit CallUnderWay(const Component& component)
        : m_Component(component), m_Outer(std::exchange(PerRun<Chain>().innermost, this)) {}
    ~CallUnderWay() { PerRun<Chain>().innermost = m_Outer; }
    CallUnderWay(const CallUnderWay&) = delete;
    CallUnderWay& operator=(const CallUnderWay&) = delete;

    /// The innermost call into a component of `object` or of its descendants, or null.
    static const Component* Into(const Object& object);

private:
    struct Chain {
        const CallUnderWay* innermost = nullptr;
    };

    const Component& m_Component;
    const CallUnderWay* m_Outer;
};

/// How the engine calls into a component: what `call` throws is logged with the object's name, and the game goes on.
template <class Call>
void Guard(const Component& component, Call&& call) {
    const CallUnderWay underWay(component);
    try {
        call();
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& failure) {
        ReportFailure(component, failure);
    }
}

/// Makes a guarded `call(component)` on each component of the object, for as long as the object is active.
template <class Call>
void CallComponents(Object& object, Call&& call) {
    for (Component* component : object.Components())
        if (object.IsActive() && !component->IsDestroyed()) Guard(*component, [&] { call(*component); });
}

}  // namespace skarvel
