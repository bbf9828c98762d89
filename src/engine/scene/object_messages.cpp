/*
 * Delivers a named message to the components of one object, or of a chain or subtree by way of
 * `Send` on each object in it. Both walks list their objects before the first call.
 */
#include "engine/scene/component_type.h"
#include "engine/scene/object.h"
#include "engine/scene/running/guard.h"

namespace skarvel {

bool Object::Send(std::string_view name, Argument argument) {
    bool answered = false;
    CallComponents(*this, [&](Component& component) {
        const MethodInfo* receiver = component.Type().members().FindReceiver(name, argument);
        if (!receiver) return;
        answered = true;
        // The cast to `void*` gives the address of the complete object, which can differ from that
        // of its `Component` base.
        receiver->call(dynamic_cast<void*>(&component), argument.value);
    });
    return answered;
}

bool Object::SendUp(std::string_view name, Argument argument) {
    // A receiver may move this object elsewhere; the message still takes the way that it set out on.
    Snapshot<Object*> chain;
    for (Object* object = this; object; object = object->Parent()) chain.Add(object);
    bool answered = false;
    // Unlike `||`, `|=` still sends to the remaining objects once one has answered.
    for (Object* object : chain) answered |= object->Send(name, argument);
    return answered;
}

bool Object::SendDown(std::string_view name, Argument argument) {
    bool answered = false;
    for (Object* object : Subtree()) answered |= object->Send(name, argument);
    return answered;
}

}  // namespace skarvel
