#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace skarvel {

class DataNode;
class Typeface;

/// One character of a bitmap font, in the font's own pixels.
struct GlyphShape {
    static constexpr int HEIGHT = 16;

    std::array<std::uint32_t, HEIGHT> rows{};  ///< From the top; bit 0 is the leftmost pixel.
    int width = 0;                             ///< Of its ink, from the pen; 0 for a blank.
    int advance = 0;
};

/// A handle to one of the fonts in `data/settings/fonts.yaml`, good for one run. Without a name it is "main".
class Font {
public:
    Font() = default;
    /// Throws a `DataError` for an unknown name.
    static Font Named(std::string_view name);

    bool operator==(const Font&) const = default;

    bool Has(char32_t character) const;
    /// A character that it lacks has the shape of an empty box. The reference lasts as long as the run.
    const GlyphShape& Shape(char32_t character) const;

private:
    Typeface& Face() const;

    Typeface* m_Face = nullptr;
};

void ReadValue(const DataNode& node, Font& font);

}  // namespace skarvel
