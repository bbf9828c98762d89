/*
 * Component classes are kept in one table by class name, through which data finds them. Names come
 * from the compiler's type information, so they follow the class's name in code. `FieldAddress`
 * reads a field by its data name, and checks the type because the result is an untyped pointer.
 */
#include "engine/scene/component_type.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/strings.h"
#include "engine/data/data_error.h"

namespace skarvel {
namespace {

// Built on first use, so it is ready whenever the first class is added. It does not own the types:
// `TypeOf` holds each in a static.
NameMap<const ComponentType*>& KnownTypes() {
    static NameMap<const ComponentType*> types;
    return types;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    // `__cxa_demangle` allocates with `malloc`, hence `free`. It returns null on failure, and then
    // the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return full ? full.get() : type.name();
}

std::string ClassName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Searching back from the first '<' ignores colons in template arguments:
    // `skarvel::Pool<skarvel::Sprite>` becomes `Pool<skarvel::Sprite>`. Without a '<' the search
    // starts at the end.
    const std::size_t lastColon = name.rfind(':', name.find('<'));
    return lastColon == name.npos ? name : name.substr(lastColon + 1);
}

void ComponentTypes::Add(const ComponentType& type) {
    KnownTypes()[type.name] = &type;
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
    const auto entry = KnownTypes().find(name);
    return entry == KnownTypes().end() ? nullptr : entry->second;
}

std::vector<const ComponentType*> ComponentTypes::All() {
    std::vector<const ComponentType*> types;
    for (const auto& [name, type] : KnownTypes()) types.push_back(type);
    return types;
}

const void* FieldAddress(const Component& component, std::string_view name, const std::type_info& type) {
    const ComponentType& owner = component.Type();
    const FieldInfo* field = owner.members().FindField(name);
    if (!field) throw DataError(fmt::format("{} has no field '{}'", owner.name, name));
    // The types must be identical, with no conversion: asking for a float where the field is an
    // int throws, since `FieldValue` casts the address unchecked.
    if (field->Type() != type)
        throw DataError(fmt::format("the field '{}' of {} holds a {}, not a {}", name, owner.name,
                                    TypeName(field->Type()), TypeName(type)));
    // A `dynamic_cast` to void gives the start of the whole object, which can differ from the
    // address of its `Component` base.
    return field->Address(dynamic_cast<const void*>(&component));
}

bool ComponentTypes::AnyReceives(std::string_view message) {
    return std::ranges::any_of(KnownTypes(), [message](const auto& entry) {
        const std::vector<MethodInfo>& methods = entry.second->members().methods;
        return std::ranges::find(methods, message, &MethodInfo::name) != methods.end();
    });
}

}  // namespace skarvel
