#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace skarvel {

enum class TextEdge { NONE, OUTLINE, SHADOW };

constexpr auto EnumNames(TextEdge) {
    return std::array{"NONE", "OUTLINE", "SHADOW"};
}

/// Words, in the world or on a canvas. They are laid out anew when `text` or the style has changed.
class Text : public Renderer, public TextStyle {
public:
    template <class Subclass>
    static void Describe(Schema<Subclass>& schema) {
        Renderer::Describe(schema);
        schema.Field("text", &Text::text)
            .Field("font", &Text::font)
            .Field("size", &Text::size)
            .Field("align", &Text::align)
            .Field("verticalAlign", &Text::verticalAlign)
            .Field("width", &Text::width)
            .Field("height", &Text::height)
            .Field("spacing", &Text::spacing)
            .Field("lineSpacing", &Text::lineSpacing)
            .Field("edge", &Text::edge)
            .Field("edgeColor", &Text::edgeColor)
            .MethodWith("SetText", &Text::SetText);
    }

    Text() { sortingLayer = sorting::UI; }

    /// What it would measure with no limit to its width and height.
    Vec2 PreferredSize() const;
    /// The box of its lines as they are set, in the object's own space.
    Rect Box() const { return Layout().box; }

    /// Its characters, to move and to colour. A move lasts until the next layout, a colour also only until `color`
    /// changes.
    std::span<Glyph> Glyphs() { return Layout().glyphs; }
    /// Lays it out anew, which undoes what was done to its characters.
    void Rebuild() { m_Set.reset(); }

    Rect Bounds() const override;
    void Draw(QuadBatch& batch) const override;

    std::string text;  ///< UTF-8.
    TextEdge edge = TextEdge::OUTLINE;
    Color edgeColor{0.07f, 0.047f, 0.122f};

private:
    /// A layout and what it was made from.
    struct Typeset {
        std::string text;
        TextStyle style;
        TextLayout layout;
        std::optional<Color> color;
    };

    virtual std::vector<StyledCharacter> Characters() const { return ReadPlainText(text, size); }
    void SetText(std::string_view value) { text = value; }
    TextLayout& Layout() const;
    void DrawGlyphs(QuadBatch& batch, TextEdge part) const;

    mutable std::optional<Typeset> m_Set;
};

/// Text that follows `<size=16>` and `<color=#rrggbb>` tags.
class RichText : public Text {
    std::vector<StyledCharacter> Characters() const override { return ReadMarkup(text, size); }
};

}  // namespace skarvel
