#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace skarvel {

/// The whole number that a JSON value holds, when it fits in an int. Anything else is none: a fraction, a number too
/// large for an int, which a conversion would wrap, or one written with an exponent, which it would not even define.
template <class Json>
std::optional<int> IntOf(const Json& value) {
    using Limits = std::numeric_limits<int>;
    if (value.is_number_unsigned()) {
        const auto number = value.template get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(Limits::max())) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.template get<std::int64_t>();
        if (number >= Limits::min() && number <= Limits::max()) return static_cast<int>(number);
    }
    return std::nullopt;
}

}  // namespace skarvel
