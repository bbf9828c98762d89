#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace skarvel {

/// What the engine knows of one class of components.
struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;
    const Members& (*members)() = nullptr;
    /// Learnt as the game runs: the per-frame calls, and the first frame's, that it does not override.
    mutable unsigned unusedPhases = 0;
};

/// As it would be written in code.
std::string TypeName(const std::type_info& type);
/// The class's name without its namespace.
std::string ClassName(const std::type_info& type);

template <class T>
const ComponentType& TypeOf() {
    static const ComponentType type{
        ClassName(typeid(T)), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, &MembersOf<T>};
    return type;
}

/// The component classes that data may name, each by its class name.
class ComponentTypes {
public:
    template <class... Types>
    static void Add() {
        (Add(TypeOf<Types>()), ...);
    }

    static const ComponentType* Find(std::string_view name);
    /// Sorted by name.
    static std::vector<const ComponentType*> All();
    /// Whether some class answers a named message of this name, with an argument or without.
    static bool AnyReceives(std::string_view message);

private:
    static void Add(const ComponentType& type);
};

/// A field of a component as data sets it, read by the name that data gives it: for the tools that must follow a
/// template's tuning. Throws a `DataError` for a field that the component lacks or that holds another type.
const void* FieldAddress(const Component& component, std::string_view name, const std::type_info& type);
template <class T>
const T& FieldValue(const Component& component, std::string_view name) {
    return *static_cast<const T*>(FieldAddress(component, name, typeid(T)));
}

template <class T>
T& Object::Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
}

}  // namespace skarvel
