/*
 * Turns the characters of font files into one-bit shapes with FreeType. A `Font` points at a
 * `Typeface` in a table kept for the run, which opens its file on demand and keeps every shape it
 * has made. Callers may therefore hold on to a shape's address, as the glyph sheet does for its
 * keys.
 */
#include "engine/text/font.h"

#include <ft2build.h>

#include <bit>
#include FT_FREETYPE_H

#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/data/data_files.h"
#include "engine/data/read_value.h"

namespace skarvel {
namespace {

// Rows above the baseline: a glyph whose top is 10 starts at row 4, and two rows remain for what
// hangs below.
constexpr int ASCENT = 14;
constexpr int NARROW_CELL = 8;
constexpr int BLANK_ADVANCE = 5;

GlyphShape Rasterize(const FT_GlyphSlotRec& slot) {
    // FreeType gives the advance in 64ths of a pixel: 512 becomes 8.
    GlyphShape shape{.advance = static_cast<int>(slot.advance.x >> 6)};
    for (unsigned y = 0; y < slot.bitmap.rows; ++y) {
        const int row = ASCENT - slot.bitmap_top + static_cast<int>(y);
        for (unsigned x = 0; x < slot.bitmap.width; ++x) {
            const int column = slot.bitmap_left + static_cast<int>(x);
            // FreeType packs eight pixels to a byte, the leftmost in the highest bit: x = 10 is
            // byte 1, mask 0x20. The shape's rows run the other way, from bit 0.
            const bool inked = slot.bitmap.buffer[y * slot.bitmap.pitch + x / 8] & (0x80 >> x % 8);
            if (inked && row >= 0 && row < GlyphShape::HEIGHT && column >= 0 && column < GlyphShape::HEIGHT)
                shape.rows[row] |= 1u << column;
        }
    }
    return shape;
}

std::uint32_t InkedColumns(const GlyphShape& shape) {
    std::uint32_t columns = 0;
    for (const std::uint32_t row : shape.rows) columns |= row;
    return columns;
}

/// The font is a terminal's: thin and evenly spaced. Its letters get strokes two pixels thick, wherever that leaves
/// a gap open, and only the room that they need. Digits keep one width so that a counter does not wander.
void Restyle(GlyphShape& shape, bool keepsWidth) {
    // Widens ink to the right unless that would touch the next stroke: pixels 0 and 3 become 0, 1,
    // 3 and 4, while 0 and 2 become 0, 2 and 3, with the gap at 1 still open.
    for (std::uint32_t& row : shape.rows) row |= (row << 1) & ~(row >> 1);
    // Needs a shape with ink: for an empty one the margin would be 32, too far to shift a 32-bit
    // row.
    const int margin = keepsWidth ? 1 : std::countr_zero(InkedColumns(shape));
    for (std::uint32_t& row : shape.rows) row >>= margin;
    if (!keepsWidth) shape.advance = std::bit_width(InkedColumns(shape)) + 1;
}

}  // namespace

/// A font file, opened when its first character is needed.
class Typeface {
public:
    explicit Typeface(std::string file) : m_File(std::move(file)) {}
    Typeface(const Typeface&) = delete;
    // Closes the face along with the library. A copy would release both twice, hence no copying.
    ~Typeface() { FT_Done_FreeType(m_Library); }

    bool Has(char32_t character) { return FT_Get_Char_Index(Open(), character) != 0; }

    const GlyphShape& Shape(char32_t character) {
        const auto found = m_Shapes.find(character);
        // Map nodes stay where they are, so references given out earlier survive new characters.
        return found != m_Shapes.end() ? found->second : m_Shapes[character] = Load(character);
    }

private:
    FT_Face Open() {
        if (m_Face) return m_Face;
        const std::string path = DataFiles::BakedPath("fonts/" + m_File);
        if (FT_Init_FreeType(&m_Library) || FT_New_Face(m_Library, path.c_str(), 0, &m_Face) ||
            FT_Set_Pixel_Sizes(m_Face, 0, GlyphShape::HEIGHT))
            throw DataError(path + ": not a usable font");
        return m_Face;
    }

    GlyphShape Load(char32_t character) {
        // The font's zero has a slash, which thick strokes turn into a blot.
        const char32_t drawnAs = character == U'0' ? U'O' : character;
        if (FT_Load_Char(Open(), drawnAs, FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_NO_HINTING)) return {};
        GlyphShape shape = Rasterize(*m_Face->glyph);
        if (shape.advance <= NARROW_CELL) {
            // Blanks leave here, before `Restyle`, which cannot take them.
            if (InkedColumns(shape) == 0) return {.advance = BLANK_ADVANCE};
            // Asks about `character`, not `drawnAs`, or the zero would be fitted like the letter
            // O.
            Restyle(shape, character >= U'0' && character <= U'9');
        }
        shape.width = std::bit_width(InkedColumns(shape));
        return shape;
    }

    std::string m_File;
    FT_Library m_Library = nullptr;
    FT_Face m_Face = nullptr;
    std::map<char32_t, GlyphShape> m_Shapes;
};

namespace {

struct FontTable {
    FontTable() {
        const DataNode file = DataNode::Load("settings/fonts.yaml");
        // Built in place, as a `Typeface` can be neither copied nor moved.
        for (const DataNode& entry : file.Entries()) faces.try_emplace(entry.Key(), entry.Text());
    }

    NameMap<Typeface> faces;
};

}  // namespace

Font Font::Named(std::string_view name) {
    auto& faces = PerRun<FontTable>().faces;
    const auto found = faces.find(name);
    if (found == faces.end()) throw DataError("there is no font \"" + std::string(name) + "\"");
    Font font;
    font.m_Face = &found->second;
    return font;
}

Typeface& Font::Face() const {
    // The handle itself stays null, so a default `Font` does not equal `Named("main")` though both
    // draw alike.
    return m_Face ? *m_Face : *Named("main").m_Face;
}

bool Font::Has(char32_t character) const {
    return Face().Has(character);
}

const GlyphShape& Font::Shape(char32_t character) const {
    return Face().Shape(character);
}

void ReadValue(const DataNode& node, Font& font) {
    if (!PerRun<FontTable>().faces.contains(node.Text())) node.Fail("there is no font \"" + node.Text() + "\"");
    font = Font::Named(node.Text());
}

}  // namespace skarvel
