/*
 * Collects quads between `Begin` and `Finish`, then goes through them twice. The first pass runs
 * front to back and cuts away rows that opaque boxes hide. The second runs back to front and sorts
 * what is left into draw calls, using a coarse grid to keep overlapping quads in order.
 */
#include "engine/render/pipeline/draw_list.h"

#include <algorithm>
#include <ranges>

#include "engine/render/screen.h"

namespace skarvel {
namespace {

/// Below this, the draw call that it takes to switch blending off costs more than it saves.
constexpr int MIN_UNBLENDED_PIXELS = 128 * 128;

/// Upright and of one colour, so that it can be cut without changing what is left.
bool IsPlainBox(const Quad& quad) {
    const Vec2 low = quad[0].position, high = quad[2].position;
    return quad[1].position == Vec2{high.x, low.y} && quad[3].position == Vec2{low.x, high.y} &&
           std::ranges::count(quad, quad[0].color, &Vertex::color) == std::ssize(quad);
}

void KeepRows(Quad& quad, float bottom, float top) {
    // Texels move along with the edge: if rows 0 to 100 show texels 50 to 0, cutting at row 20
    // moves the lower edge to texel 40. The height is not zero, as `Add` drops quads without area.
    const float texelsPerPixel = (quad[2].texel.y - quad[0].texel.y) / (quad[2].position.y - quad[0].position.y);
    for (Vertex& vertex : quad) {
        const float y = Clamp(vertex.position.y, bottom, top);
        vertex.texel.y += (y - vertex.position.y) * texelsPerPixel;
        vertex.position.y = y;
    }
}

}  // namespace

void DrawList::Begin(PixelSize target) {
    m_Target = target;
    m_Items.clear();
}

void DrawList::Add(const DrawState& state, const Quad& quad, bool isOpaque) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const Vertex& vertex : quad) bounds = Including(bounds, vertex.position);
    // Clipping comes before the casts: with nothing below zero they round down, and the box stays
    // inside the target, as the cover map requires.
    bounds = Intersection(bounds, {Vec2::ZERO, ToVec2(m_Target)});
    if (!HasArea(bounds)) return;
    const PixelBox box{static_cast<int>(bounds.min.x), static_cast<int>(bounds.min.y),
                       static_cast<int>(std::ceil(bounds.max.x)), static_cast<int>(std::ceil(bounds.max.y))};
    m_Items.push_back({state, quad, box, isOpaque});
}

std::span<const DrawList::Call> DrawList::Finish() {
    m_Covered.Reset(m_Target);
    // Front to back, so that the map holds just what lies in front of the item at hand.
    for (Item& item : std::views::reverse(m_Items)) CutAwayHidden(item);

    m_CallCount = 0;
    m_LastCallAt = {};
    for (const Item& item : m_Items)
        if (!item.box.IsEmpty()) AddToCall(item);
    return {m_Calls.data(), m_CallCount};
}

void DrawList::CutAwayHidden(Item& item) {
    if (!IsPlainBox(item.quad)) return;
    item.box = m_Covered.Uncovered(item.box);
    KeepRows(item.quad, item.box.bottom, item.box.top);
    if (!item.isOpaque) return;
    // Only now, or the item would hide itself. The rows already cut need no marking, since they
    // were covered before.
    m_Covered.Cover(item.box);
    if (item.box.Area() >= MIN_UNBLENDED_PIXELS) item.state.shading = Shading::OPAQUE;
}

void DrawList::AddToCall(const Item& item) {
    const int left = item.box.left * GRID_CELLS / m_Target.width;
    // `right` is exclusive, so the last pixel decides: on a target 640 wide, a box ending at 640
    // gives 639 * 32 / 640 = 31, the last column.
    const int right = (item.box.right - 1) * GRID_CELLS / m_Target.width;
    const int bottom = item.box.bottom * GRID_CELLS / m_Target.height;
    const int top = (item.box.top - 1) * GRID_CELLS / m_Target.height;
    const auto forEachCell = [&](auto visit) {
        for (int row = bottom; row <= top; ++row)
            for (int column = left; column <= right; ++column) visit(m_LastCallAt[row][column]);
    };

    std::uint16_t earliest = 0;
    // The latest call in any touched cell is the first that may take this quad; an earlier one
    // would draw it beneath what it must cover.
    forEachCell([&](std::uint16_t lastCall) { earliest = std::max(earliest, lastCall); });
    const std::size_t call = CallFor(item.state, earliest);
    forEachCell([&](std::uint16_t& lastCall) { lastCall = static_cast<std::uint16_t>(call); });
    m_Calls[call].quads.push_back(item.quad);
}

std::size_t DrawList::CallFor(const DrawState& state, std::size_t earliest) {
    // With calls A and B, another A quad joins call 0 if it touches no cell of B; otherwise the
    // search starts at 1 and a third call is made.
    for (std::size_t index = earliest; index < m_CallCount; ++index)
        if (m_Calls[index].state == state) return index;
    if (m_CallCount == m_Calls.size()) m_Calls.emplace_back();
    m_Calls[m_CallCount].state = state;
    m_Calls[m_CallCount].quads.clear();
    return m_CallCount++;
}

}  // namespace skarvel
