#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace skarvel {

enum class Align { LEFT, CENTER, RIGHT };
enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

constexpr auto EnumNames(Align) {
    return std::array{"LEFT", "CENTER", "RIGHT"};
}

constexpr auto EnumNames(VerticalAlign) {
    return std::array{"TOP", "MIDDLE", "BOTTOM"};
}

struct TextStyle {
    Font font;
    /// The most that a character may measure in height, in units. Text has a grid of three pixels to the unit, and a
    /// font's pixel covers a whole number of those: so the sizes that differ are 6, 11, 16, 22, 27, 32 and so on.
    float size = 11;
    Align align = Align::CENTER;  ///< Also the side of the text that lies at the origin, like the next.
    VerticalAlign verticalAlign = VerticalAlign::MIDDLE;
    float width = 0;    ///< Lines wrap so as not to be wider; 0 is no limit.
    float height = 0;   ///< Taller text is set smaller; 0 is no limit.
    float spacing = 0;  ///< Added between characters, in the font's pixels.
    float lineSpacing = 2;

    bool operator==(const TextStyle&) const = default;
};

/// A character in its place. Corners go counter-clockwise from the lower left, and may be changed.
struct Glyph {
    /// The font's pixels around the character that its quad includes, for its outline.
    static constexpr int MARGIN = 2;

    const GlyphShape* shape = nullptr;  ///< Null for a blank or a line break.
    std::array<Vec2, 4> corners;
    std::array<Color, 4> colors;
    std::optional<Color> tagColor;

    bool IsVisible() const { return shape != nullptr; }
};

struct TextLayout {
    std::vector<Glyph> glyphs;  ///< One for each character.
    Rect box;
};

TextLayout LayOut(std::span<const StyledCharacter> characters, const TextStyle& style);

}  // namespace skarvel
