#pragma once

#include <type_traits>
#include <vector>

#include "engine/data/read_value.h"
#include "engine/scene/event.h"
#include "engine/scene/prototypes/members.h"
#include "engine/scene/prototypes/path_scope.h"
#include "engine/scene/template.h"

// What a field needs beyond plain values: references and records, adding to lists, and following a copy.

namespace skarvel {

template <class>
class Schema;

template <class T>
concept Described = requires(Schema<T>& schema) {
    T::Describe(schema);
};

/// A plain struct with a `Describe` of its own, written in data as a map.
template <class T>
concept Record = Described<T> && !std::is_base_of_v<Tracked, T>;

template <class T>
concept Readable = requires(const DataNode& node, T& value) {
    ReadValue(node, value);
};

template <class T>
const Members& MembersOf();

template <Record T>
void ReadValue(const DataNode& node, T& record) {
    MembersOf<T>().Read(node, &record);
}

/// A path inside the template. When it names an object, the first `T` on that object is meant.
template <class T>
void ReadValue(const DataNode& node, Ref<T>& ref) {
    ref = nullptr;
    if (node.IsEmpty()) return;
    const auto fits = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    ref = static_cast<T*>(&PathScope::Resolve(node, fits));
}

template <class T>
void AppendValue(const DataNode& node, T&) {
    node.Fail("only a list or an event can be added to");
}

template <class T>
void AppendValue(const DataNode& node, std::vector<T>& values) {
    for (const DataNode& item : node.Items()) values.push_back(item.As<T>());
}

template <class T>
void RemapValue(const Remap& remap, T& value) {
    if constexpr (Record<T>) MembersOf<T>().Redirect(remap, &value);
}

template <class T>
void RemapValue(const Remap& remap, Ref<T>& ref) {
    ref = static_cast<T*>(remap(ref.Get()));
}

template <class T>
void RemapValue(const Remap& remap, std::vector<T>& values) {
    if constexpr (std::is_class_v<T>)
        for (T& value : values) RemapValue(remap, value);
}

}  // namespace skarvel
