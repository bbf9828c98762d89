/*
 * Calls written as text in data are bound once, as they are read, to a target, a method and a
 * parsed argument. `Invoke` then only walks the list in its written order and searches for no
 * names. Mistakes in the path, method or argument therefore fail at the data node and not when the
 * event fires.
 */
#include "engine/scene/event.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/scene/component_type.h"

namespace skarvel {
namespace {

const MethodInfo* FindMethod(const Tracked& target, std::string_view name, bool withArgument) {
    const auto* component = dynamic_cast<const Component*>(&target);
    // A target that is not a component is taken to be an `Object`. For a component, its own type's
    // methods come before those that all components share.
    if (!component) return MembersOf<Object>().FindMethod(name, withArgument);
    const MethodInfo* own = component->Type().members().FindMethod(name, withArgument);
    return own ? own : MembersOf<Component>().FindMethod(name, withArgument);
}

}  // namespace

void Event::Invoke() const {
    // A target whose reference has become null is skipped, and the remaining calls still run. The
    // method gets the address of the whole object, not of its `Tracked` base.
    for (const Call& call : m_Calls)
        if (Tracked* target = call.target) call.method->call(dynamic_cast<void*>(target), call.argument.get());
}

Event::Call Event::Bind(const DataNode& node) {
    const std::string_view text = node.Text();
    // Leading dots and slashes belong to the path: in "../Door.Open" the search starts at the D
    // and finds the dot before "Open".
    const std::size_t dot = text.find('.', text.find_first_not_of("./"));
    if (dot == text.npos) node.Fail(fmt::format("expected a call such as 'sprite/Animator.Play Idle', not '{}'", text));
    const std::size_t blank = text.find(' ', dot);
    const bool withArgument = blank != text.npos;
    // In "sprite/Animator.Play Idle" the dot is at 15 and the blank at 20, which leaves 4 letters,
    // "Play". Without a blank the count is huge and `substr` stops at the end of the text.
    const std::string_view name = text.substr(dot + 1, blank - dot - 1);

    Call call;
    call.target = &PathScope::ResolveTarget(node, text.substr(0, dot));
    call.method = FindMethod(*call.target, name, withArgument);
    if (!call.method || (withArgument && !call.method->readArgument))
        node.Fail(fmt::format("'{}' has no method '{}' {} an argument", text.substr(0, dot), name,
                              withArgument ? "with" : "without"));
    if (withArgument) call.argument = call.method->readArgument(node.Inner(Trim(text.substr(blank))));
    if (call.method->accepts) {
        // Both are captured by copy, so the check does not depend on the locals of this function.
        PathScope::CheckWhenBuilt([call, node] {
            if (!call.method->accepts(dynamic_cast<void*>(call.target.Get()), call.argument.get()))
                node.Fail(fmt::format("the argument of '{}' names nothing that its target has", node.Text()));
        });
    }
    return call;
}

void ReadValue(const DataNode& node, Event& event) {
    event.m_Calls.clear();
    AppendValue(node, event);
}

void AppendValue(const DataNode& node, Event& event) {
    for (const DataNode& item : node.Items()) event.m_Calls.push_back(Event::Bind(item));
}

void RemapValue(const Remap& remap, Event& event) {
    // Only the target changes. The method stays bound, so the new target has to be of a type that
    // the method fits.
    for (Event::Call& call : event.m_Calls) RemapValue(remap, call.target);
}

}  // namespace skarvel
