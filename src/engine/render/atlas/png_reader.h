#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/picture.h"

namespace skarvel {

/// Reads a PNG file from the top, some rows at a time. Whatever is wrong with it throws a `DataError`.
class PngReader {
public:
    enum class Palettes { EXPAND, KEEP };

    /// A palette that is kept has the file read as the palette and an index a pixel.
    explicit PngReader(const std::string& fullPath, Palettes palettes = Palettes::EXPAND);
    ~PngReader();

    PixelSize Size() const { return m_Size; }
    /// The colours that the indices stand for; empty unless the file's palette is kept.
    const std::vector<Pixel>& Palette() const { return m_Palette; }
    /// Makes `rows` a picture of the next so many rows. Only without a palette.
    void ReadRows(int count, Picture& rows);
    /// Makes `indices` those of the next so many rows. Only with a palette.
    void ReadIndices(int count, std::vector<std::uint8_t>& indices);

private:
    struct Decoder;

    void KeepPalette();
    void ReadRow(void* row);

    std::unique_ptr<Decoder> m_Decoder;
    PixelSize m_Size;
    std::vector<Pixel> m_Palette;
};

}  // namespace skarvel
