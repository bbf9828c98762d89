/*
 * Resolves the object paths written in data while a builder reads fields. Open scopes form a
 * chain: the constructor makes itself the innermost and remembers the one before, and the
 * destructor puts that one back, so scopes must end in reverse order of their creation. The static
 * methods work on the innermost scope, which lets field readers use it without being handed one.
 */
#include "engine/scene/prototypes/path_scope.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/data/data_node.h"
#include "engine/scene/prototypes/prototype_builder.h"

namespace skarvel {
namespace {

struct Innermost {
    PathScope* scope = nullptr;
};

}  // namespace

PathScope::PathScope(PrototypeBuilder& builder, Object& root, Object& own)
    : m_Builder(builder), m_Root(root), m_Own(own), m_Outer(std::exchange(PerRun<Innermost>().scope, this)) {}

PathScope::~PathScope() {
    PerRun<Innermost>().scope = m_Outer;
}

Tracked& PathScope::Resolve(const DataNode& node, bool (*fits)(Tracked&)) {
    Tracked& named = Current(node).Follow(node, node.Text(), false);
    if (fits(named)) return named;
    // An object that doesn't fit itself stands for its first component that does, in the order of
    // its component list.
    if (const auto* object = dynamic_cast<Object*>(&named))
        for (Component* component : object->Components())
            if (fits(*component)) return *component;
    node.Fail(fmt::format("'{}' neither is nor has what this field needs", node.Text()));
}

Tracked& PathScope::ResolveTarget(const DataNode& node, std::string_view path) {
    return Current(node).Follow(node, path, true);
}

void PathScope::CheckWhenBuilt(std::function<void()> check) {
    PerRun<Innermost>().scope->m_Builder.AddCheck(std::move(check));
}

PathScope& PathScope::Current(const DataNode& node) {
    PathScope* scope = PerRun<Innermost>().scope;
    if (!scope) node.Fail("only a template or a scene can refer to objects");
    return *scope;
}

Tracked& PathScope::Follow(const DataNode& node, std::string_view path, bool componentFirst) const {
    Object* object = &m_Root;
    const std::vector<std::string> steps = Split(path, '/');
    for (const std::string& step : steps) {
        // This step jumps to the component's own object, and later steps go on from there:
        // "./../Lamp" is a sibling named "Lamp".
        if (step == ".") object = &m_Own;
        if (step == "..") object = object->Parent();
        if (!object) node.Fail(fmt::format("the path '{}' leads above the root", path));
        // "Object" leaves the position unchanged, so "Door/Object" means the object "Door" even
        // where a component could be meant.
        if (step.empty() || step == "." || step == ".." || step == "Object") continue;
        Object* child = object->FindChild(step);
        // Comparing addresses tests the position and not the text: in "Gun/Gun" only the second
        // step may name a component.
        Component* component = &step == &steps.back() ? m_Builder.FindComponent(*object, step) : nullptr;
        if (component && (componentFirst || !child)) return *component;
        if (!child) node.Fail(fmt::format("the path '{}' leads nowhere: there is no '{}'", path, step));
        object = child;
    }
    return *object;
}

}  // namespace skarvel
