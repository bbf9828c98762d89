/*
 * Turns sprites and textures placed in world units into quads in target pixels. The material fixes
 * the shading and mask channel once, in the constructor. Sprites are reduced to their inked part
 * and matched to texels on their page. `Emit` then places the corners, premultiplies the colours
 * and passes the quad to the draw list.
 */
#include "engine/render/quad_batch.h"

#include "engine/render/atlas/atlas.h"

namespace skarvel {
namespace {

/// At an uneven scale a pixel's centre can lie exactly between two texels. This settles which one it shows, where
/// rounding would pick now one and now the other as the camera moves.
constexpr Vec2 TEXEL_BIAS{1 / 256.0f, 1 / 256.0f};

/// Where a part of a sprite's ink is on its page, whose rows count downward.
Rect TexelsOf(const SpriteInfo& sprite, const Rect& part) {
    const auto onPage = [&](Vec2 point) {
        return sprite.texel + TEXEL_BIAS + Vec2{point.x - sprite.ink.min.x, sprite.ink.max.y - point.y};
    };
    // The result's `min` has the larger y, as it belongs to the lower edge. Ink from (2, 0) to
    // (10, 8) at texel (100, 50) gives (100, 58) to (108, 50), plus the bias.
    return {onPage(part.min), onPage(part.max)};
}

bool IsUpright(const Corners<Vec2>& corners) {
    return corners[0].y == corners[1].y && corners[0].x == corners[3].x;
}

}  // namespace

QuadBatch::QuadBatch(DrawList& list, const View& view, const Material& material, float alpha)
    : m_List(list), m_View(view), m_Alpha(alpha), m_Additive(material.Style().additive) {
    const MaskRole role = material.Style().mask;
    if (role == MaskRole::NONE) return;
    m_State.shading = role == MaskRole::SHAPE ? Shading::MASK_SHAPE : Shading::MASKED;
    // Data counts layers from 1, channels count from 0: layer 1 or none gives channel 0, and 7 is
    // held at 3.
    m_State.maskChannel = Clamp(static_cast<int>(material.GetFloat("_Layer", 1)) - 1, 0, DrawState::MASK_CHANNELS - 1);
}

void QuadBatch::Add(Sprite sprite, const Transform& place, Color color) {
    AddPart(sprite, sprite.Bounds(), sprite.Bounds(), place, color);
}

void QuadBatch::Add(Sprite sprite, const Corners<Vec2>& corners, const Corners<Color>& colors) {
    if (!sprite) return;
    const SpriteInfo& info = sprite.Info();
    Add(info.page->Use(), TexelsOf(info, info.ink), corners, colors);
}

void QuadBatch::AddPart(Sprite sprite, const Rect& from, const Rect& to, const Transform& place, Color color) {
    if (!sprite || color.a <= 0) return;
    const SpriteInfo& info = sprite.Info();
    // Without its empty margin a sprite makes a smaller quad. These tests come before `Use`, so a
    // page is not asked for when nothing is drawn.
    const Rect inked = Intersection(from, info.ink);
    if (!HasArea(inked) || !HasArea(to)) return;

    // `from` has an area, as the ink within it does, so this cannot divide by zero. If 0 to 16 is
    // stretched over 0 to 32, ink from 2 to 12 lands on 4 to 24.
    const Vec2 stretch{to.Size().x / from.Size().x, to.Size().y / from.Size().y};
    Corners<Vec2> corners =
        CornersOf({to.min + (inked.min - from.min) * stretch, to.max + (inked.max - from.max) * stretch});
    for (Vec2& corner : corners) corner = place.Apply(corner);

    const Texture& page = info.page->Use();
    // The draw list throws away what lies behind an opaque quad, so fading, added light or a mask
    // each rule it out.
    const bool isOpaque = info.opaque && color.a * m_Alpha >= 1 && !m_Additive && m_State.shading == Shading::BLENDED;
    Emit(page, TexelsOf(info, inked), corners, {color, color, color, color}, isOpaque);
}

void QuadBatch::Emit(const Texture& texture, const Rect& texels, const Corners<Vec2>& corners,
                     const Corners<Color>& colors, bool isOpaque) {
    if (std::ranges::all_of(colors, [](Color color) { return color.a <= 0; })) return;
    // Snapping needs an upright view and an upright quad; rounding the corners of a turned one
    // would bend it.
    const bool snaps = m_View.IsUpright() && IsUpright(corners);
    const Corners<Vec2> texelCorners = CornersOf(texels);
    Quad quad;
    for (std::size_t index = 0; index < quad.size(); ++index) {
        const Vec2 position = snaps ? m_View.ToWholePixels(corners[index]) : m_View.ToPixels(corners[index]);
        quad[index] = {position, texelCorners[index], Premultiplied(colors[index])};
    }
    DrawState state = m_State;
    state.texture = &texture;
    if (texture.GetKind() == Texture::Kind::COVERAGE) state.shading = Shading::GLYPH;
    // Off whole pixels an edge may cover a pixel only in part, so such a quad is not passed on as
    // opaque.
    m_List.Add(state, quad, isOpaque && snaps);
}

Pixel QuadBatch::Premultiplied(Color color) const {
    const float alpha = Clamp01(color.a * m_Alpha);
    const auto byte = [&](float value) {
        // Both factors are clamped, so the sum is at most 255.5 and fits the byte. A red of 0.4 at
        // half alpha gives 51.
        return static_cast<std::uint8_t>(Clamp01(value) * alpha * Pixel::FULL + 0.5f);
    };
    // Light that hides nothing is colour without alpha, so it shares a draw call with all the rest.
    return {byte(color.r), byte(color.g), byte(color.b), byte(m_Additive ? 0 : 1)};
}

Rect QuadBatch::VisibleIn(const Transform& place) const {
    Corners<Vec2> corners = CornersOf(m_View.Visible());
    for (Vec2& corner : corners) corner = place.Undo(corner);
    // Under a rotation this box is larger than the view, but still holds all of it.
    Rect box{corners[0], corners[0]};
    for (const Vec2 corner : corners) box = Including(box, corner);
    return box;
}

}  // namespace skarvel
