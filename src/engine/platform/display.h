#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace skarvel {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// What a window drawn into memory may grow to.
inline constexpr PixelSize UNLIMITED_ROOM{INT_MAX, INT_MAX};

constexpr bool Fits(PixelSize size, PixelSize room) {
    return size.width <= room.width && size.height <= room.height;
}

/// The largest size of `wanted`'s shape that is no larger than it and fits in `room`.
constexpr PixelSize FitWithin(PixelSize wanted, PixelSize room) {
    if (Fits(wanted, room)) return wanted;
    const auto scaled = [](int length, int to, int from) {
        return std::max(static_cast<int>(int64_t{length} * to / std::max(from, 1)), 1);
    };
    const PixelSize byWidth{room.width, scaled(wanted.height, room.width, wanted.width)};
    if (Fits(byWidth, room)) return byWidth;
    return {scaled(wanted.width, room.height, wanted.height), room.height};
}

}  // namespace skarvel
