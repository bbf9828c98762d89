#pragma once

#include <functional>
#include <string_view>

#include "engine/base/ref.h"

namespace skarvel {

class DataNode;
class Object;
class PrototypeBuilder;

/// While it exists, tells where the paths in the fields being read start: at the root of the template or scene that
/// they are written in, or, after "./", at the component's own object.
class PathScope {
public:
    PathScope(PrototypeBuilder& builder, Object& root, Object& own);
    PathScope(const PathScope&) = delete;
    ~PathScope();

    /// The object or component that the node's text names and that `fits`; a `DataError` when there is none.
    static Tracked& Resolve(const DataNode& node, bool (*fits)(Tracked&));
    /// The component that `path` names, or its object when it ends in "Object".
    static Tracked& ResolveTarget(const DataNode& node, std::string_view path);
    /// Runs `check` once every field of the template has been read.
    static void CheckWhenBuilt(std::function<void()> check);

private:
    static PathScope& Current(const DataNode& node);
    /// `componentFirst` decides when a child and a component bear the same name.
    Tracked& Follow(const DataNode& node, std::string_view path, bool componentFirst) const;

    PrototypeBuilder& m_Builder;
    Object& m_Root;
    Object& m_Own;
    PathScope* m_Outer;
};

}  // namespace skarvel
