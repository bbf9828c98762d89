#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/window.h"

namespace skarvel {

/// Whole pixels of a target, up to but without `right` and `top`.
struct PixelBox {
    int left = 0, bottom = 0, right = 0, top = 0;

    bool IsEmpty() const { return left >= right || bottom >= top; }
    int Area() const { return (right - left) * (top - bottom); }
};

/// Which pixels are hidden behind something opaque: one bit each. Boxes must lie inside the target.
class CoverMap {
public:
    void Reset(PixelSize size);
    void Cover(const PixelBox& box);
    /// The box without the rows at its top and bottom that are wholly covered.
    PixelBox Uncovered(PixelBox box) const;

private:
    bool IsRowCovered(int y, const PixelBox& box) const;

    std::vector<std::uint64_t> m_Bits;
    int m_WordsPerRow = 0;
};

}  // namespace skarvel
