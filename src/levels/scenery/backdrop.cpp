#include "levels/scenery/backdrop.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/quad_batch.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

/// The pictures shift by this share of a room's x, so that no two rooms show the same part of them.
constexpr float SHIFT_PER_ROOM_X = 0.5f;

/// Covers `area` with copies of the picture, one of them centred on `center`.
void DrawRepeated(QuadBatch& batch, const std::vector<Sprite>& strips, Vec2 center, const Rect& area, Color color) {
    const int count = static_cast<int>(strips.size());
    const Rect frame = strips.front().Bounds();
    const Vec2 size = frame.Size();
    const Vec2 origin = center - Vec2{size.x * count, size.y} / 2;
    const auto corner = [&](int column, int row) { return origin + Vec2{size.x * column, size.y * row}; };

    const int firstColumn = static_cast<int>(std::floor((area.min.x - origin.x) / size.x));
    const int firstRow = static_cast<int>(std::floor((area.min.y - origin.y) / size.y));
    for (int row = firstRow; corner(0, row).y < area.max.y; ++row) {
        for (int column = firstColumn; corner(column, 0).x < area.max.x; ++column) {
            const Rect piece = Intersection({corner(column, row), corner(column + 1, row + 1)}, area);
            const Vec2 toFrame = frame.min - corner(column, row);
            const Sprite strip = strips[(column % count + count) % count];
            batch.AddPart(strip, {piece.min + toFrame, piece.max + toFrame}, piece, Transform{}, color);
        }
    }
}

}  // namespace

void Backdrop::Picture::Describe(Schema<Picture>& schema) {
    schema.Field("m_Strips", &Picture::m_Strips).Field("m_Follow", &Picture::m_Follow);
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
    const Vec2 restingCenter = room.Center() + Vec2{room.min.x * SHIFT_PER_ROOM_X, 0};
    for (const Picture& layer : m_Layers) {
        if (layer.m_Strips.empty()) continue;
        const Vec2 center = restingCenter + (view.Center() - room.Center()) * layer.m_Follow;
        DrawRepeated(batch, layer.m_Strips, center, Intersection(room, view), color);
    }
}

}  // namespace skarvel
