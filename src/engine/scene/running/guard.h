#pragma once

#include <exception>

#include "engine/data/data_error.h"
#include "engine/scene/component.h"

namespace skarvel {

void ReportFailure(const Component& component, const std::exception& failure);

/// How the engine calls into a component: what `call` throws is logged with the object's name, and the game goes on.
template <class Call>
void Guard(const Component& component, Call&& call) {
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
