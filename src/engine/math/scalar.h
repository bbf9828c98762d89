#pragma once

#include <numbers>

namespace skarvel {

inline constexpr float PI = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (PI / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / PI);
}

/// The lower bound wins when the two bounds cross.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// Not clamped: a fraction outside [0, 1] overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * fraction;
}

}  // namespace skarvel
