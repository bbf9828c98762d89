#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/window.h"

namespace skarvel {

struct Pixel {
    static constexpr std::uint8_t FULL = 255;

    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// An image in memory, row by row from the top.
struct Picture {
    PixelSize size;
    std::vector<Pixel> pixels;

    /// Throws a `DataError` when the file cannot be read.
    static Picture LoadPng(const std::string& fullPath);
    /// Leaves out the alpha. False, with a warning in the log, when the picture is empty or the file was not written.
    bool SavePng(const std::string& fullPath) const;

    bool IsEmpty() const { return pixels.empty(); }
    const Pixel& At(int x, int y) const { return pixels[y * size.width + x]; }
};

}  // namespace skarvel
