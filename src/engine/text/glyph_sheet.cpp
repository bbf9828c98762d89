#include "engine/text/glyph_sheet.h"

namespace skarvel {
namespace {

constexpr int SHEET_SIZE = 1024;
constexpr int CELL_SIZE = GlyphShape::HEIGHT + 2 * Glyph::MARGIN;
constexpr int CELLS_PER_ROW = SHEET_SIZE / CELL_SIZE;
constexpr std::size_t CELL_COUNT = CELLS_PER_ROW * CELLS_PER_ROW;

/// A row of the character's cell; anything outside the character is blank.
std::uint32_t InkRow(const GlyphShape& shape, int y) {
    const int row = y - Glyph::MARGIN;
    return row >= 0 && row < GlyphShape::HEIGHT ? shape.rows[row] << Glyph::MARGIN : 0;
}

/// An edge leaves out the character itself, or it would show through one that fades.
std::uint32_t CellRow(const GlyphShape& shape, TextEdge edge, int y) {
    const std::uint32_t ink = InkRow(shape, y);
    if (edge == TextEdge::NONE) return ink;
    const std::uint32_t above = InkRow(shape, y - 1);
    if (edge == TextEdge::SHADOW) return (above | above << 1) & ~ink;
    const std::uint32_t near = InkRow(shape, y - 2) | above | ink | InkRow(shape, y + 1);
    return (near | near << 1 | near >> 1) & ~ink;
}

}  // namespace

GlyphSheet::GlyphSheet()
    : m_Texture({SHEET_SIZE, SHEET_SIZE}, Texture::Kind::COVERAGE,
                std::vector<std::uint8_t>(SHEET_SIZE * SHEET_SIZE).data()) {}

Rect GlyphSheet::Find(const GlyphShape& shape, TextEdge edge) {
    const auto found = m_Cells.find({&shape, edge});
    const int cell = found != m_Cells.end() ? found->second : Add(shape, edge);
    const float left = cell % CELLS_PER_ROW * CELL_SIZE;
    const float top = cell / CELLS_PER_ROW * CELL_SIZE;
    return {{left, top + CELL_SIZE}, {left + shape.width + 2 * Glyph::MARGIN, top}};
}

int GlyphSheet::Add(const GlyphShape& shape, TextEdge edge) {
    // Refilling starts at the cells used longest ago, which this frame is the least likely to have asked for.
    if (m_Cells.size() == CELL_COUNT) m_Cells.clear();
    const int cell = static_cast<int>(m_Cells.size());

    std::array<std::uint8_t, CELL_SIZE * CELL_SIZE> coverage;
    for (int y = 0; y < CELL_SIZE; ++y) {
        const std::uint32_t row = CellRow(shape, edge, y);
        for (int x = 0; x < CELL_SIZE; ++x) coverage[y * CELL_SIZE + x] = row >> x & 1 ? UINT8_MAX : 0;
    }
    m_Texture.Write(cell % CELLS_PER_ROW * CELL_SIZE, cell / CELLS_PER_ROW * CELL_SIZE, {CELL_SIZE, CELL_SIZE},
                    coverage.data());
    return m_Cells[{&shape, edge}] = cell;
}

}  // namespace skarvel
