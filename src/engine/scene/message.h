#pragma once

#include <type_traits>
#include <typeinfo>

namespace skarvel {

/// The argument of a named message, or none. It only points at the value, so it lasts for one call. Its type must
/// be exactly the receiver's; a receiver without a parameter takes any message of its name.
struct Argument {
    Argument() = default;

    template <class T>
    requires(!std::is_array_v<T>) Argument(const T& argument) : type(&typeid(T)), value(&argument) {}

    const std::type_info* type = nullptr;
    const void* value = nullptr;
};

}  // namespace skarvel
