#pragma once

namespace skarvel {

/// A point in the plane together with its depth, for the few places that carry all three.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const Vec3&) const = default;
};

}  // namespace skarvel
