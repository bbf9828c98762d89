#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/base/ref.h"
#include "engine/scene/object.h"

namespace skarvel {

class Component;

/// Logs, as an error, that `asker` lacks `what` and so leaves out the step that needed it; once per asker and thing.
void LogMissing(const Component& asker, std::string_view what);

/// A look-up in data that may come back empty: gives back what was found, having logged what is missing when it is
/// nothing. The caller skips its step on null: `if (!Found(sprite, *this, "a sprite renderer")) return;`
template <class T>
T* Found(T* found, const Component& asker, std::string_view what) {
    if (!found) LogMissing(asker, what);
    return found;
}

template <class T>
T* Found(const Ref<T>& found, const Component& asker, std::string_view what) {
    return Found(found.Get(), asker, what);
}

[[noreturn]] void FailNotMadeWith(const Object& object, const std::type_info& part);

/// The component that code, not data, makes an object with, such as a room's `Level`. It is never missing, so its
/// absence is a fault of the code and throws.
template <class T>
T& MadeWith(const Object& object) {
    if (T* part = object.Get<T>()) return *part;
    FailNotMadeWith(object, typeid(T));
}

}  // namespace skarvel
