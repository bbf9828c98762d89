/*
 * Draws each layer as a picture repeated over the visible part of the room, with its figures on
 * top. `Draw` works out one centre per layer and hands it to both `DrawRepeated` and `DrawFigure`,
 * so figures stay fixed to the grid of their picture. Nothing is stored between frames: positions
 * follow from the camera and the clock.
 */
#include "levels/scenery/backdrop.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/quad_batch.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

/// The pictures shift by this share of a room's x, so that no two rooms show the same part of them.
constexpr float SHIFT_PER_ROOM_X = 0.5f;

// The size of the whole picture, taken from its first strip, so there must be one: three strips of
// 4 by 6 make 12 by 6.
Vec2 SizeOf(const std::vector<Sprite>& strips) {
    return strips.front().Size() * Vec2{static_cast<float>(strips.size()), 1};
}

/// Covers `area` with copies of the picture, one of them centred on `center`.
void DrawRepeated(QuadBatch& batch, const std::vector<Sprite>& strips, Vec2 center, const Rect& area, Color color) {
    const int count = static_cast<int>(strips.size());
    const Rect frame = strips.front().Bounds();
    const Vec2 size = frame.Size();
    const Vec2 origin = center - SizeOf(strips) / 2;
    const auto corner = [&](int column, int row) { return origin + Vec2{size.x * column, size.y * row}; };

    // Columns count strips, not pictures, and may be negative. With the origin at -5, strips 4
    // wide and the area starting at -10, -1.25 is floored to -2, whose strip starts at -13;
    // rounding towards zero would leave a gap.
    const int firstColumn = static_cast<int>(std::floor((area.min.x - origin.x) / size.x));
    const int firstRow = static_cast<int>(std::floor((area.min.y - origin.y) / size.y));
    for (int row = firstRow; corner(0, row).y < area.max.y; ++row) {
        for (int column = firstColumn; corner(column, 0).x < area.max.x; ++column) {
            const Rect piece = Intersection({corner(column, row), corner(column + 1, row + 1)}, area);
            // Leads from world coordinates back into the sprite's own, so that a piece cut off at
            // the area's edge shows the matching part of the strip.
            const Vec2 toFrame = frame.min - corner(column, row);
            // The remainder of a negative column is negative in C++, hence the second step: with
            // three strips, column -2 gives -2, then 1.
            const Sprite strip = strips[(column % count + count) % count];
            batch.AddPart(strip, {piece.min + toFrame, piece.max + toFrame}, piece, Transform{}, color);
        }
    }
}

/// The first of the places a whole number of periods from `place` that is not below `limit`.
float FirstRepeatFrom(double place, float period, float limit) {
    // With place 1, period 4 and limit 10, 2.25 is rounded up to 3 periods, giving 13. A place
    // beyond the limit moves back: 15 becomes 11.
    return static_cast<float>(place + std::ceil((limit - place) / period) * period);
}

/// Draws what lies in `area` of the figure, in every copy of a picture of that centre and size.
void DrawFigure(QuadBatch& batch, const Backdrop::Figure& figure, Vec2 center, Vec2 size, const Rect& area,
                Color color) {
    if (figure.m_Frames.empty()) return;
    const double seconds = Clock::Now();
    // The clock alone picks the frame, so all copies move in step: at 1.3 seconds and 8 frames a
    // second the count is 10, which is index 2 of 4 frames.
    const Sprite sprite = figure.m_Frames[static_cast<size_t>(seconds * figure.m_FrameRate) % figure.m_Frames.size()];
    const Rect frame = sprite.Bounds();
    // Kept in double, since the distance travelled grows with the clock; it becomes a float only
    // after `FirstRepeatFrom` has brought it near the area.
    const double x = center.x - size.x / 2 + figure.m_Place.x + figure.m_Velocity.x * seconds;
    const double y = center.y + size.y / 2 - figure.m_Place.y - figure.m_Velocity.y * seconds;
    // The pivot positions at which the frame can touch the area. For an area from 0 to 10 and a
    // frame from -1 to 1 they run from -1 to 11.
    const Rect pivots{area.min - frame.max, area.max - frame.min};
    const Vec2 first{FirstRepeatFrom(x, size.x, pivots.min.x), FirstRepeatFrom(y, size.y, pivots.min.y)};

    for (Vec2 at = first; at.y < pivots.max.y; at.y += size.y) {
        for (at.x = first.x; at.x < pivots.max.x; at.x += size.x) {
            const Rect piece = Intersection({frame.min + at, frame.max + at}, area);
            batch.AddPart(sprite, {piece.min - at, piece.max - at}, piece, Transform{}, color);
        }
    }
}

}  // namespace

void Backdrop::Figure::Describe(Schema<Figure>& schema) {
    schema.Field("m_Frames", &Figure::m_Frames)
        .Field("m_FrameRate", &Figure::m_FrameRate)
        .Field("m_Place", &Figure::m_Place)
        .Field("m_Velocity", &Figure::m_Velocity);
}

void Backdrop::Picture::Describe(Schema<Picture>& schema) {
    schema.Field("m_Strips", &Picture::m_Strips)
        .Field("m_Follow", &Picture::m_Follow)
        .Field("m_Figures", &Picture::m_Figures);
}

void Backdrop::Describe(Schema<Backdrop>& schema) {
    Renderer::Describe(schema);
    schema.Field("m_Layers", &Backdrop::m_Layers);
}

Rect Backdrop::Bounds() const {
    const Ref<BoxCollider> roomBounds = Owner().GetAtOrAbove<BoxCollider>();
    return roomBounds ? roomBounds->Bounds() : Rect{};
}

void Backdrop::Draw(QuadBatch& batch) const {
    const Rect room = Bounds();
    const Rect view = batch.VisibleIn(Transform{});
    const Rect area = Intersection(room, view);
    const Vec2 restingCenter = room.Center() + Vec2{room.min.x * SHIFT_PER_ROOM_X, 0};
    for (const Picture& layer : m_Layers) {
        if (layer.m_Strips.empty()) continue;
        // A follow of 0 fixes the layer to the room and 1 moves it along with the camera. With
        // 0.5, a view 4 units right of the room's centre shifts the picture by 2.
        const Vec2 center = restingCenter + (view.Center() - room.Center()) * layer.m_Follow;
        DrawRepeated(batch, layer.m_Strips, center, area, color);
        for (const Figure& figure : layer.m_Figures)
            DrawFigure(batch, figure, center, SizeOf(layer.m_Strips), area, color);
    }
}

// Goes through all frames of a figure, not just the one showing, because `Draw` may pick another
// at any time.
void Backdrop::AddPages(std::vector<AtlasPage*>& pages) const {
    for (const Picture& layer : m_Layers) {
        for (const Sprite strip : layer.m_Strips) AddPageOf(strip, pages);
        for (const Figure& figure : layer.m_Figures)
            for (const Sprite frame : figure.m_Frames) AddPageOf(frame, pages);
    }
}

}  // namespace skarvel
