/*
 * Applies data to an object through the lists of fields, methods and needs kept for its type, with
 * the object passed as an untyped pointer. Lookups are linear searches that return the first
 * match, or null. Reading sends every entry of a map through ReadEntry and runs the type's check
 * after the last one, so the check sees the finished record.
 */
#include "engine/scene/prototypes/members.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/data/data_node.h"

namespace skarvel {

Tracked* Remap::operator()(Tracked* original) const {
    if (!original) return nullptr;
    for (const auto& [from, to] : m_Pairs)
        if (from == original) return to;
    return original;
}

void Members::Read(const DataNode& map, void* owner) const {
    for (const DataNode& entry : map.Entries()) ReadEntry(entry, owner);
    if (check) check(map, owner);
}

void Members::ReadEntry(const DataNode& entry, void* owner) const {
    std::string_view name = entry.Key();
    // A key "items+" is looked up as "items" and goes to Append. Only one plus is cut, so
    // "items++" would look for a field named "items+".
    const bool appends = name.ends_with('+');
    if (appends) name.remove_suffix(1);
    const FieldInfo* field = FindField(name);
    if (!field) entry.Fail(fmt::format("unknown field '{}'", name));
    if (appends)
        field->Append(entry, owner);
    else
        field->Read(entry, owner);
}

void Members::Copy(const void* fromOwner, void* toOwner) const {
    for (const auto& field : fields) field->Copy(fromOwner, toOwner);
}

void Members::Redirect(const Remap& remap, void* owner) const {
    for (const auto& field : fields) field->Redirect(remap, owner);
}

const FieldInfo* Members::FindField(std::string_view name) const {
    for (const std::unique_ptr<FieldInfo>& field : fields)
        if (field->name == name) return field.get();
    return nullptr;
}

const MethodInfo* Members::FindMethod(std::string_view name, bool withArgument) const {
    for (const MethodInfo& method : methods)
        if (method.name == name && (method.argumentType != nullptr) == withArgument) return &method;
    return nullptr;
}

bool Members::Declares(const std::type_info& part, std::string_view path) const {
    return std::ranges::any_of(needs, [&](const Need& need) { return need.Is(part, path); });
}

const MethodInfo* Members::FindReceiver(std::string_view message, Argument argument) const {
    // A method that takes an argument wins over one of the same name without. If there is none,
    // the plain method serves and the argument goes unused. A method with another argument type
    // throws instead of falling back, since `call` gets the argument as an untyped pointer.
    const MethodInfo* method = argument.type ? FindMethod(message, true) : nullptr;
    if (!method) return FindMethod(message, false);
    if (*method->argumentType != *argument.type)
        throw std::logic_error(fmt::format("the message '{}' came with an argument of another type", message));
    return method;
}

}  // namespace skarvel
