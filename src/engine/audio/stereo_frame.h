#pragma once

namespace skarvel {

/// One moment of sound. Full scale is 1.
struct StereoFrame {
    float left = 0;
    float right = 0;

    StereoFrame operator+(StereoFrame other) const { return {left + other.left, right + other.right}; }
    StereoFrame operator-(StereoFrame other) const { return {left - other.left, right - other.right}; }
    StereoFrame operator*(float gain) const { return {left * gain, right * gain}; }
};

}  // namespace skarvel
