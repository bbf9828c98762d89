/*
 * Measures and draws a text component. Bounds and drawing share one cached layout, made on demand
 * and kept until the text or the style differs. Its glyphs stay in the object's own space; drawing
 * transforms copies of them.
 */
#include "engine/text/text.h"

#include "engine/render/quad_batch.h"
#include "engine/text/glyph_sheet.h"

namespace skarvel {

TextLayout& Text::Layout() const {
    const TextStyle& style = *this;
    if (!m_Set || m_Set->text != text || m_Set->style != style) m_Set = {text, style, LayOut(Characters(), style)};
    // A new layout has no colour yet, so it is always filled here. A change of colour alone keeps
    // the corners, moved ones included.
    if (m_Set->color != color) {
        m_Set->color = color;
        for (Glyph& glyph : m_Set->layout.glyphs)
            glyph.colors.fill(glyph.tagColor ? *glyph.tagColor * Color::WHITE.WithAlpha(color.a) : color);
    }
    return m_Set->layout;
}

Vec2 Text::PreferredSize() const {
    TextStyle unlimited = *this;
    // Zero means no limit. This layout bypasses the cache and is made on each call.
    unlimited.width = unlimited.height = 0;
    return LayOut(Characters(), unlimited).box.Size();
}

Rect Text::Bounds() const {
    Rect box = Box();
    // Characters may have been moved out of the box.
    for (const Glyph& glyph : Layout().glyphs)
        if (glyph.IsVisible()) box = Including(Including(box, glyph.corners[0]), glyph.corners[2]);
    return ToWorld(box);
}

void Text::Draw(QuadBatch& batch) const {
    // All edges first, or each would bite into the character before it.
    if (edge != TextEdge::NONE) DrawGlyphs(batch, edge);
    DrawGlyphs(batch, TextEdge::NONE);
}

void Text::DrawGlyphs(QuadBatch& batch, TextEdge part) const {
    const Rect visible = batch.VisibleIn(Owner().World());
    for (const Glyph& glyph : Layout().glyphs) {
        // Both rectangles are in the text's own space, so hidden glyphs are skipped before any
        // transform.
        if (!glyph.IsVisible() || !visible.Overlaps({glyph.corners[0], glyph.corners[2]})) continue;
        Corners<Vec2> corners = glyph.corners;
        for (Vec2& corner : corners) corner = Owner().World().Apply(corner);
        Corners<Color> colors = glyph.colors;
        // An edge fades with its character: alpha 0.8 at a corner of 0.5 gives 0.4.
        if (part != TextEdge::NONE)
            for (Color& corner : colors) corner = edgeColor.WithAlpha(edgeColor.a * corner.a);
        GlyphSheet& sheet = PerRun<GlyphSheet>();
        batch.Add(sheet.Contents(), sheet.Find(*glyph.shape, part), corners, colors);
    }
}

}  // namespace skarvel
