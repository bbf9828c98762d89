/*
 * Sorts quads into as few draw calls as it can without changing what covers what. A coarse grid
 * over the target remembers the last call that touched each cell, and a quad may join only that
 * call or a later one. `Begin` must come before the first `Add` of a picture.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace skarvel {

void DrawList::Begin(PixelSize target) {
    m_Target = ToVec2(target);
    // Only the count is reset, so the old calls' memory is used again.
    m_CallCount = 0;
    m_LastCallAt = {};
}

void DrawList::Add(const DrawState& state, const Quad& quad) {
    Rect box{quad[0].position, quad[0].position};
    for (const Vertex& vertex : quad) box = Including(box, vertex.position);
    box = Intersection(box, {Vec2::ZERO, m_Target});
    if (!(box.min.x < box.max.x && box.min.y < box.max.y)) return;

    const auto cell = [](float pixel, float extent) {
        // A box that ends at the target's very edge would give `GRID_CELLS`, one past the last
        // cell.
        return std::min(static_cast<int>(pixel * GRID_CELLS / extent), GRID_CELLS - 1);
    };
    const auto forEachCell = [&](auto visit) {
        const int left = cell(box.min.x, m_Target.x), right = cell(box.max.x, m_Target.x);
        const int bottom = cell(box.min.y, m_Target.y), top = cell(box.max.y, m_Target.y);
        for (int row = bottom; row <= top; ++row)
            for (int column = left; column <= right; ++column) visit(m_LastCallAt[row][column]);
    };

    std::uint16_t earliest = 0;
    // If the cells under the box were last touched by calls 2 and 4, the quad must not go before
    // 4. Joining 4 itself is fine, as quads within a call keep their order.
    forEachCell([&](std::uint16_t lastCall) { earliest = std::max(earliest, lastCall); });
    const std::size_t call = CallFor(state, earliest);
    forEachCell([&](std::uint16_t& lastCall) { lastCall = static_cast<std::uint16_t>(call); });
    m_Calls[call].quads.push_back(quad);
}

std::size_t DrawList::CallFor(const DrawState& state, std::size_t earliest) {
    for (std::size_t index = earliest; index < m_CallCount; ++index)
        if (m_Calls[index].state == state) return index;
    if (m_CallCount == m_Calls.size()) m_Calls.emplace_back();
    m_Calls[m_CallCount].state = state;
    // A reused entry still holds quads from an earlier picture.
    m_Calls[m_CallCount].quads.clear();
    return m_CallCount++;
}

}  // namespace skarvel
