#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/snapshot.h"
#include "engine/scene/message.h"

namespace skarvel {

class DataNode;
class Object;

/// Turns references into an original into references into its copy.
class Remap {
public:
    void Add(const Tracked& original, Tracked& copy) { m_Pairs.Add({&original, &copy}); }
    /// What lies outside the original stays as it is.
    Tracked* operator()(Tracked* original) const;

private:
    Snapshot<std::pair<const Tracked*, Tracked*>> m_Pairs;  ///< Its memory serves the next copy.
};

/// A field that data may set. Here and below, `owner` points at the whole object of the described type.
class FieldInfo {
public:
    virtual ~FieldInfo() = default;
    virtual void Read(const DataNode& node, void* owner) const = 0;
    virtual void Append(const DataNode& node, void* owner) const = 0;
    virtual void Copy(const void* fromOwner, void* toOwner) const = 0;
    virtual void Redirect(const Remap& remap, void* owner) const = 0;
    virtual const std::type_info& Type() const = 0;
    virtual const void* Address(const void* owner) const = 0;

    std::string_view name;
};

/// A method that bound events, clip events and named messages may call.
struct MethodInfo {
    std::string_view name;
    const std::type_info* argumentType = nullptr;  ///< Null when it takes none.
    std::function<void(void* owner, const void* argument)> call;
    /// Null when data cannot write the argument.
    std::shared_ptr<const void> (*readArgument)(const DataNode&) = nullptr;
    /// When set, tells whether an argument written in data makes sense for this owner.
    std::function<bool(const void* owner, const void* argument)> accepts;
};

/// A part without which a component cannot work: a component of one type on its own object, or on the descendant
/// at `path`. Every template is checked to hold its components' needs when it loads.
struct Need {
    const std::type_info* type = nullptr;
    std::string_view path;  ///< Empty for the component's own object.
    bool (*isHeldBy)(const Object& place) = nullptr;
    bool (*isMetBy)(const Tracked& candidate) = nullptr;

    bool Is(const std::type_info& wanted, std::string_view at) const { return *type == wanted && path == at; }
};

/// All that data may set or call on one type.
struct Members {
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<MethodInfo> methods;
    std::vector<Need> needs;
    /// When set, looks at a record once all the fields that a map gives it are read, for what no one field can tell.
    std::function<void(const DataNode& map, const void* owner)> check;

    /// Sets the fields that a map names. A key that ends in "+" adds to a list or an event.
    void Read(const DataNode& map, void* owner) const;
    void ReadEntry(const DataNode& entry, void* owner) const;
    void Copy(const void* fromOwner, void* toOwner) const;
    void Redirect(const Remap& remap, void* owner) const;

    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name, bool withArgument) const;
    const MethodInfo* FindReceiver(std::string_view message, Argument argument) const;
    bool Declares(const std::type_info& part, std::string_view path) const;
};

}  // namespace skarvel
