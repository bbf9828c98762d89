/*
 * Keeps one bit per pixel in 64-bit words, so that covering or testing a row takes one step per
 * word.
 */
#include "engine/render/pipeline/cover_map.h"

#include <algorithm>

namespace skarvel {
namespace {

constexpr int WORD_BITS = 64;

/// The bits of a row's word that lie inside the box, which must reach into that word.
std::uint64_t BitsInside(const PixelBox& box, int word) {
    // For columns 70 to 200, word 1 gets bits 6 to 63 and word 3 bits 0 to 7. A word outside the
    // box would mean a shift by 64 or more, which is undefined.
    const int first = std::max(box.left - word * WORD_BITS, 0);
    const int end = std::min(box.right - word * WORD_BITS, WORD_BITS);
    return UINT64_MAX >> (WORD_BITS - (end - first)) << first;
}

}  // namespace

void CoverMap::Reset(PixelSize size) {
    m_WordsPerRow = size.width / WORD_BITS + 1;
    m_Bits.assign(m_WordsPerRow * size.height, 0);
}

void CoverMap::Cover(const PixelBox& box) {
    for (int word = box.left / WORD_BITS; word * WORD_BITS < box.right; ++word) {
        const std::uint64_t bits = BitsInside(box, word);
        for (int y = box.bottom; y < box.top; ++y) m_Bits[y * m_WordsPerRow + word] |= bits;
    }
}

bool CoverMap::IsRowCovered(int y, const PixelBox& box) const {
    for (int word = box.left / WORD_BITS; word * WORD_BITS < box.right; ++word)
        if (BitsInside(box, word) & ~m_Bits[y * m_WordsPerRow + word]) return false;
    return true;
}

// Rows go only from the two ends, so a covered row between open ones stays. A wholly covered box
// comes back empty.
PixelBox CoverMap::Uncovered(PixelBox box) const {
    while (!box.IsEmpty() && IsRowCovered(box.bottom, box)) ++box.bottom;
    while (!box.IsEmpty() && IsRowCovered(box.top - 1, box)) --box.top;
    return box;
}

}  // namespace skarvel
