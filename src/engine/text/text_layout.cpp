/*
 * Breaks styled characters into lines and places a quad for each visible one. Positions are
 * counted in cells of a fine grid and become units only when they are stored. One run measures all
 * lines first, because alignment needs the total size, and then places them from the top down. If
 * the result is too tall, the whole run is repeated with smaller zooms.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/render/quad_batch.h"

namespace skarvel {
namespace {

constexpr float GRID_PER_UNIT = 3;
// Closing marks and small kana stay with the character before them; opening brackets, below, stay
// with the one after.
constexpr std::u32string_view NEVER_FIRST_IN_LINE =
    U"、。，．！？：；）」』…ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.";
constexpr std::u32string_view NEVER_LAST_IN_LINE = U"（「『";

/// Chinese and Japanese have no blanks and break between any two characters; Korean breaks at its blanks.
bool IsUnspacedScript(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // No break comes before a blank, so a run of blanks stays at the end of its line and the next
    // line starts with a word.
    if (after == U' ' || NEVER_FIRST_IN_LINE.find(after) != std::u32string_view::npos) return false;
    if (NEVER_LAST_IN_LINE.find(before) != std::u32string_view::npos) return false;
    return before == U' ' || before == U'-' || IsUnspacedScript(before) || IsUnspacedScript(after);
}

/// How many cells of the text grid one pixel of the font covers.
int ZoomFor(float size) {
    // Rounds down, so a character is not taller than asked unless even zoom 1 is; zoom never falls
    // below 1.
    return std::max(static_cast<int>(size * GRID_PER_UNIT / GlyphShape::HEIGHT), 1);
}

/// Sets text on the grid, with every zoom lowered by `shrink`.
class Typesetter {
public:
    Typesetter(std::span<const StyledCharacter> text, const TextStyle& style, int shrink)
        : m_Text(text), m_Style(style), m_Shrink(shrink) {}

    TextLayout Run() const;

private:
    struct Line {
        std::size_t begin, end;
        int width = 0;
        int zoom = 0;
    };

    int Zoom(float size) const { return std::max(ZoomFor(size) - m_Shrink, 1); }
    int Gap(const Line& line) const { return static_cast<int>(m_Style.lineSpacing * line.zoom); }
    int Advance(const StyledCharacter& character) const;
    std::size_t EndOfLine(std::size_t begin) const;
    Line Measure(std::size_t begin) const;
    void Place(const Line& line, Vec2 pen, std::vector<Glyph>& glyphs) const;

    std::span<const StyledCharacter> m_Text;
    const TextStyle& m_Style;
    int m_Shrink;
};

// Control characters take no room. Spacing is scaled with the font, and the sum is cut to whole
// cells: (6 + 0.5) * 3 gives 19.
int Typesetter::Advance(const StyledCharacter& character) const {
    if (character.code < U' ') return 0;
    return static_cast<int>((m_Style.font.Shape(character.code).advance + m_Style.spacing) * Zoom(character.size));
}

// Gives the index after the line's last character; a line break belongs to the line it ends. The
// result is always beyond begin, which keeps the loop in Run moving.
std::size_t Typesetter::EndOfLine(std::size_t begin) const {
    std::size_t lastBreak = begin;
    int width = 0;
    for (std::size_t index = begin; index < m_Text.size(); ++index) {
        const char32_t code = m_Text[index].code;
        if (code == U'\n') return index + 1;
        // Noted before the width is checked, so the character that overflows can itself start the
        // next line.
        if (index > begin && MayBreakBetween(m_Text[index - 1].code, code)) lastBreak = index;
        width += Advance(m_Text[index]);
        // Blanks may hang over the edge. With 6 cells each and room for 24, "ab cd" overflows at d
        // and breaks before c.
        const bool overflows = m_Style.width > 0 && width > m_Style.width * GRID_PER_UNIT && code != U' ';
        // A word wider than the line is split where it overflows, but a line keeps at least one
        // character, however narrow the limit.
        if (overflows && index > begin) return lastBreak > begin ? lastBreak : index;
    }
    return m_Text.size();
}

Typesetter::Line Typesetter::Measure(std::size_t begin) const {
    Line line{begin, EndOfLine(begin)};
    int pen = 0;
    for (const StyledCharacter& character : m_Text.subspan(begin, line.end - begin)) {
        pen += Advance(character);
        // Trailing blanks do not count, or they would push centred and right-aligned lines to the
        // left.
        if (character.code > U' ') line.width = pen;
        // A line break sets the height only of an otherwise empty line.
        if (character.code != U'\n' || line.zoom == 0) line.zoom = std::max(line.zoom, Zoom(character.size));
    }
    return line;
}

void Typesetter::Place(const Line& line, Vec2 pen, std::vector<Glyph>& glyphs) const {
    for (const StyledCharacter& character : m_Text.subspan(line.begin, line.end - line.begin)) {
        // Blanks and line breaks get a glyph too, so a glyph has the same index as its character.
        Glyph& glyph = glyphs.emplace_back(Glyph{.tagColor = character.color});
        const GlyphShape& shape = m_Style.font.Shape(std::max(character.code, U' '));
        if (shape.width > 0) {
            const float zoom = Zoom(character.size);
            const Vec2 extent = Vec2{static_cast<float>(shape.width), GlyphShape::HEIGHT} * zoom;
            // The quad grows by the margin on all sides, while the pen moves by the advance alone;
            // neighbouring quads may therefore overlap.
            const Rect cell = Rect{pen, pen + extent}.Grown(Glyph::MARGIN * zoom);
            // The layout points to the font's shape, which must outlive it.
            glyph.shape = &shape;
            glyph.corners = CornersOf({cell.min / GRID_PER_UNIT, cell.max / GRID_PER_UNIT});
        }
        pen.x += Advance(character);
    }
}

TextLayout Typesetter::Run() const {
    std::vector<Line> lines;
    int width = 0, height = 0;
    for (std::size_t begin = 0; begin < m_Text.size(); begin = lines.back().end) {
        // The gap goes between lines only, and its size follows the zoom of the line above it.
        if (!lines.empty()) height += Gap(lines.back());
        lines.push_back(Measure(begin));
        width = std::max(width, lines.back().width);
        height += lines.back().zoom * GlyphShape::HEIGHT;
    }

    // The enumerators count halves of the text that lie before the origin.
    const auto leftOf = [&](int extent) { return static_cast<float>(-extent * static_cast<int>(m_Style.align) / 2); };
    // This is the top edge, with y pointing up: 0 for TOP, the full height for BOTTOM.
    float y = height * static_cast<int>(m_Style.verticalAlign) / 2;
    TextLayout layout;
    layout.box = {Vec2{leftOf(width), y - height} / GRID_PER_UNIT, Vec2{leftOf(width) + width, y} / GRID_PER_UNIT};
    for (const Line& line : lines) {
        // The pen marks the bottom of a line, so characters of different sizes share their lower
        // edge.
        y -= line.zoom * GlyphShape::HEIGHT;
        Place(line, {leftOf(line.width), y}, layout.glyphs);
        y -= Gap(line);
    }
    return layout;
}

}  // namespace

TextLayout LayOut(std::span<const StyledCharacter> characters, const TextStyle& style) {
    // Lines are wrapped anew at each step, since smaller characters fit more to a line. From zoom
    // 3 the steps are 3, 2 and 1; the last is returned even if it is still too tall.
    for (int shrink = 0;; ++shrink) {
        TextLayout layout = Typesetter(characters, style, shrink).Run();
        const bool fits = style.height <= 0 || layout.box.Size().y <= style.height;
        if (fits || shrink + 1 >= ZoomFor(style.size)) return layout;
    }
}

}  // namespace skarvel
