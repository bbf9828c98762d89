/*
 * Plane vector arithmetic on plain values: operators return new vectors, and only the compound
 * assignments change their operand. Lengths, distances and normalizing build on `LengthSquared`,
 * and turning takes degrees.
 */
#pragma once

#include <cmath>

#include "engine/math/scalar.h"

namespace skarvel {

/// A point, size or direction in the plane. In the world, y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    // Only declared here, because a constant of type `Vec2` cannot be defined until the struct is
    // complete.
    static const Vec2 ZERO, ONE, UP, DOWN, LEFT, RIGHT;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Multiplies part by part, which scales each axis on its own; `Dot` gives the scalar product.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    // Compares exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// The zero vector has no direction and stays zero.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 0 ? *this / length : Vec2{};
    }

    /// Turned counter-clockwise.
    Vec2 Rotated(float degrees) const {
        // Skips the trigonometry and returns the very same values.
        if (degrees == 0) return *this;
        const float sine = std::sin(Radians(degrees));
        const float cosine = std::cos(Radians(degrees));
        // (1, 0) turned by 90 degrees becomes (0, 1), up to rounding.
        return {x * cosine - y * sine, x * sine + y * cosine};
    }
};

inline constexpr Vec2 Vec2::ZERO{0, 0};
inline constexpr Vec2 Vec2::ONE{1, 1};
inline constexpr Vec2 Vec2::UP{0, 1};
inline constexpr Vec2 Vec2::DOWN{0, -1};
inline constexpr Vec2 Vec2::LEFT{-1, 0};
inline constexpr Vec2 Vec2::RIGHT{1, 0};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Spares the square root where distances are only compared; the limit must be squared too. From
// (0, 0) to (3, 4) it gives 25.
constexpr float DistanceSquared(Vec2 a, Vec2 b) {
    return (a - b).LengthSquared();
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

}  // namespace skarvel
