/*
 * A sprite is drawn as one stretched part, as nine parts with fixed corners, or as repeated tiles.
 * `Area` gives the rectangle to fill in the object's own space, and both `Bounds` and `Draw` start
 * from it. Flipping is left out of the area and applied afterwards, by `Bounds` to the centre and
 * by `Draw` to the scale.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/render/quad_batch.h"

namespace skarvel {
namespace {

/// The four lines each way that cut a box into nine.
std::array<Vec2, 4> SliceLines(const Rect& box, Vec2 border) {
    // A box from -10 to 10 with a border of 4 gives the lines -10, -6, 6 and 10.
    return {box.min, box.min + border, box.max - border, box.max};
}

Rect Slice(const std::array<Vec2, 4>& lines, int column, int row) {
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

/// The last of the lines `origin + n * spacing` that is not above `value`.
float LineAtOrBelow(float value, float origin, float spacing) {
    // `floor` also rounds down below the origin: for -5 with origin 0 and spacing 32 the line is
    // -32, where truncation would give 0 and leave a gap.
    return origin + std::floor((value - origin) / spacing) * spacing;
}

}  // namespace

Rect SpriteRenderer::Area() const {
    const Rect frame = sprite.Bounds();
    if (!size || !sprite) return frame;
    // The pivot lies at zero, so scaling the lower corner keeps its share: a frame from -8 to 24
    // filled to a width of 64 starts at -8 * 64 / 32 = -16 and ends at 48.
    const Vec2 corner = frame.min * *size;
    const Vec2 min{corner.x / frame.Size().x, corner.y / frame.Size().y};
    return {min, min + *size};
}

Rect SpriteRenderer::Bounds() const {
    const Rect area = Area();
    // Mirroring about the pivot moves the centre but not the size: -16 to 48 becomes -48 to 16.
    return ToWorld(Rect::Around(area.Center() * Flip(), area.Size()));
}

void SpriteRenderer::Draw(QuadBatch& batch) const {
    if (!sprite) return;
    Transform place = Owner().World();
    place.scale = place.scale * Flip();
    const Vec2 scroll{material.GetFloat("_PosX"), material.GetFloat("_PosY")};
    // A scrolled picture wraps round its frame, so it needs the tiles even when `tiled` is off.
    // Tiling takes precedence over a border.
    if (tiled || scroll != Vec2::ZERO)
        DrawTiled(batch, place, scroll);
    else if (border != Vec2::ZERO)
        DrawSliced(batch, place);
    else
        batch.AddPart(sprite, sprite.Bounds(), Area(), place, color);
}

void SpriteRenderer::DrawSliced(QuadBatch& batch, const Transform& place) const {
    // The same border cuts both the frame and the area, so corners keep their size and the middle
    // takes up the difference.
    const auto from = SliceLines(sprite.Bounds(), border);
    const auto to = SliceLines(Area(), border);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            batch.AddPart(sprite, Slice(from, column, row), Slice(to, column, row), place, color);
}

void SpriteRenderer::DrawTiled(QuadBatch& batch, const Transform& place, Vec2 scroll) const {
    const Rect frame = sprite.Bounds();
    const Rect area = Area();
    const Vec2 tile = frame.Size();
    // The grid passes through the upper left corner of the area, so whole tiles start there and
    // the cut ones fall at the right and the bottom. A scroll of 1 shifts the grid by a full tile,
    // which looks the same as 0.
    const Vec2 origin = Vec2{area.min.x, area.max.y} - scroll * tile;
    const Rect shown = Intersection(area, batch.VisibleIn(place));
    for (float y = LineAtOrBelow(shown.min.y, origin.y, tile.y); y < shown.max.y; y += tile.y) {
        for (float x = LineAtOrBelow(shown.min.x, origin.x, tile.x); x < shown.max.x; x += tile.x) {
            const Vec2 corner{x, y};
            // A tile that crosses the edge is cut at the area, not at the visible part. `toFrame`
            // then finds the matching part of the picture: with the tile's corner at 20 and the
            // frame's at -8, a piece from 20 to 30 shows -8 to 2.
            const Rect piece = Intersection({corner, corner + tile}, area);
            const Vec2 toFrame = frame.min - corner;
            batch.AddPart(sprite, {piece.min + toFrame, piece.max + toFrame}, piece, place, color);
        }
    }
}

}  // namespace skarvel
