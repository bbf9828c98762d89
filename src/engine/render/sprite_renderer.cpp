#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/render/quad_batch.h"

namespace skarvel {
namespace {

/// The four lines each way that cut a box into nine.
std::array<Vec2, 4> SliceLines(const Rect& box, Vec2 border) {
    return {box.min, box.min + border, box.max - border, box.max};
}

Rect Slice(const std::array<Vec2, 4>& lines, int column, int row) {
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

/// The last of the lines `origin + n * spacing` that is not above `value`.
float LineAtOrBelow(float value, float origin, float spacing) {
    return origin + std::floor((value - origin) / spacing) * spacing;
}

}  // namespace

Rect SpriteRenderer::Area() const {
    const Rect frame = m_Sprite.Bounds();
    if (!m_Size || !m_Sprite) return frame;
    const Vec2 corner = frame.min * *m_Size;
    const Vec2 min{corner.x / frame.Size().x, corner.y / frame.Size().y};
    return {min, min + *m_Size};
}

Rect SpriteRenderer::Bounds() const {
    const Rect area = Area();
    return ToWorld(Rect::Around(area.Center() * Flip(), area.Size()));
}

void SpriteRenderer::Draw(QuadBatch& batch) const {
    if (!m_Sprite) return;
    Transform place = Owner().World();
    place.scale = place.scale * Flip();
    const Vec2 scroll{m_Material.GetFloat("_PosX"), m_Material.GetFloat("_PosY")};
    if (m_Tiled || scroll != Vec2::ZERO)
        DrawTiled(batch, place, scroll);
    else if (m_Border != Vec2::ZERO)
        DrawSliced(batch, place);
    else
        batch.AddPart(m_Sprite, m_Sprite.Bounds(), Area(), place, m_Color);
}

void SpriteRenderer::DrawSliced(QuadBatch& batch, const Transform& place) const {
    const auto from = SliceLines(m_Sprite.Bounds(), m_Border);
    const auto to = SliceLines(Area(), m_Border);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            batch.AddPart(m_Sprite, Slice(from, column, row), Slice(to, column, row), place, m_Color);
}

void SpriteRenderer::DrawTiled(QuadBatch& batch, const Transform& place, Vec2 scroll) const {
    const Rect frame = m_Sprite.Bounds();
    const Rect area = Area();
    const Vec2 tile = frame.Size();
    const Vec2 origin = Vec2{area.min.x, area.max.y} - scroll * tile;
    const Rect shown = Intersection(area, batch.VisibleIn(place));
    for (float y = LineAtOrBelow(shown.min.y, origin.y, tile.y); y < shown.max.y; y += tile.y) {
        for (float x = LineAtOrBelow(shown.min.x, origin.x, tile.x); x < shown.max.x; x += tile.x) {
            const Vec2 corner{x, y};
            const Rect piece = Intersection({corner, corner + tile}, area);
            const Vec2 toFrame = frame.min - corner;
            batch.AddPart(m_Sprite, {piece.min + toFrame, piece.max + toFrame}, piece, place, m_Color);
        }
    }
}

}  // namespace skarvel
