/*
 * Draws a box of the interface, from its render texture when one is set and otherwise the way a
 * plain sprite is drawn. Area() gives the box in the object's own space, stretched on request to
 * the canvas at or above it, and Draw() carries the texture's corners from there into the world.
 */
#include "engine/ui/image.h"

#include "engine/render/gl/surface.h"
#include "engine/render/quad_batch.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace skarvel {
namespace {

/// The screen may show a sliver more than a canvas's area, to keep its pixels square.
constexpr float FILL_FACTOR = 1.02f;

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    SpriteRenderer::Describe(schema);
    schema.Field("fillsWidth", &Image::fillsWidth).Field("fillsHeight", &Image::fillsHeight);
}

Image::Image() {
    sortingLayer = sorting::UI;
    sprite = Sprite::Named("white");
}

Rect Image::Area() const {
    Rect area = SpriteRenderer::Area();
    const Ref<Canvas> canvas = fillsWidth || fillsHeight ? Owner().GetAtOrAbove<Canvas>() : nullptr;
    if (!canvas) return area;
    // Half of the widened size, since the box reaches equally far to either side of the object: a
    // canvas 300 wide gives 153, so 306 in all.
    const Vec2 half = canvas->Area() * (FILL_FACTOR / 2);
    if (fillsWidth) area = {{-half.x, area.min.y}, {half.x, area.max.y}};
    if (fillsHeight) area = {{area.min.x, -half.y}, {area.max.x, half.y}};
    return area;
}

void Image::Draw(QuadBatch& batch) const {
    if (!texture) return SpriteRenderer::Draw(batch);
    const Texture& contents = texture.GetSurface().Contents();
    // A texture whose surface has no contents draws nothing, not the sprite.
    if (!contents) return;
    Corners<Vec2> corners = CornersOf(Area());
    for (Vec2& corner : corners) corner = Owner().World().Apply(corner);
    batch.Add(contents, {Vec2::ZERO, ToVec2(texture.Size())}, corners, {color, color, color, color});
}

}  // namespace skarvel
