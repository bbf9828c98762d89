/*
 * Decodes a PNG file through libpng, row by row and from the top, into colours or palette indices.
 * The constructor reads the header and fixes the row format, and each later read carries on where
 * the last one stopped. All calls that can fail run inside `Decoder::Try`, which turns libpng's
 * jumps into a `DataError`. The decoder owns the file and libpng's structures, and frees them even
 * when the constructor throws.
 */
#include "engine/render/atlas/png_reader.h"

#include <png.h>

#include <cstdio>

#include "engine/data/data_error.h"

namespace skarvel {

struct PngReader::Decoder {
    ~Decoder() {
        png_destroy_read_struct(&png, &info, nullptr);
        if (file) std::fclose(file);
    }

    /// The library reports a failure by jumping out of `step`, which therefore must own nothing.
    template <class Step>
    void Try(Step step) {
        // Set anew for each step, because a jump into a function that has returned is undefined.
        if (setjmp(png_jmpbuf(png))) throw DataError(path + ": not a readable PNG file");
        step();
    }

    // The order of the members matters: each initializer uses what stands above it, `file` the
    // path and `info` the `png`.
    std::string path;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, const char*) { png_longjmp(failed, 1); }, nullptr);
    png_infop info = png_create_info_struct(png);
};

PngReader::PngReader(const std::string& fullPath, Palettes palettes) : m_Decoder(new Decoder{fullPath}) {
    Decoder& decoder = *m_Decoder;
    decoder.Try([&] {
        // Raised as a libpng error, so that a missing file takes the same way out as a damaged
        // one.
        if (!decoder.file) png_error(decoder.png, "missing");
        png_init_io(decoder.png, decoder.file);
        png_read_info(decoder.png, decoder.info);
        // Interlaced rows are complete only after several passes over the picture, which reading
        // in bands cannot offer.
        if (png_get_interlace_type(decoder.png, decoder.info) != PNG_INTERLACE_NONE)
            png_error(decoder.png, "interlaced");
    });
    m_Size.width = static_cast<int>(png_get_image_width(decoder.png, decoder.info));
    m_Size.height = static_cast<int>(png_get_image_height(decoder.png, decoder.info));
    if (palettes == Palettes::KEEP && png_get_color_type(decoder.png, decoder.info) == PNG_COLOR_TYPE_PALETTE) {
        KeepPalette();
        return;
    }
    // Brings every kind of file to four bytes a pixel, red, green, blue and alpha, since
    // `ReadRows` has libpng write straight into `Pixel` memory.
    decoder.Try([&] {
        png_set_expand(decoder.png);
        png_set_strip_16(decoder.png);
        png_set_gray_to_rgb(decoder.png);
        png_set_add_alpha(decoder.png, Pixel::FULL, PNG_FILLER_AFTER);
    });
}

// Defined here because the `unique_ptr` needs the complete `Decoder` to delete it.
PngReader::~PngReader() = default;

void PngReader::KeepPalette() {
    Decoder& decoder = *m_Decoder;
    png_colorp colors = nullptr;
    int colorCount = 0;
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    decoder.Try([&] {
        // Spreads indices of 1, 2 or 4 bits to a byte each, as `ReadIndices` expects.
        png_set_packing(decoder.png);
        if (!png_get_PLTE(decoder.png, decoder.info, &colors, &colorCount)) png_error(decoder.png, "no palette");
        png_get_tRNS(decoder.png, decoder.info, &alphas, &alphaCount, nullptr);
    });
    for (int index = 0; index < colorCount; ++index) {
        const png_color color = colors[index];
        // The file may list fewer alphas than colours, or none. With 16 colours and 3 alphas,
        // entries 3 to 15 are fully opaque.
        m_Palette.push_back({color.red, color.green, color.blue, index < alphaCount ? alphas[index] : Pixel::FULL});
    }
}

void PngReader::ReadRow(void* row) {
    m_Decoder->Try([&] { png_read_row(m_Decoder->png, static_cast<png_bytep>(row), nullptr); });
}

// The counts of all calls together must not exceed the picture's height.
void PngReader::ReadRows(int count, Picture& rows) {
    rows.size = {m_Size.width, count};
    rows.pixels.resize(m_Size.width * count);
    for (int y = 0; y < count; ++y) ReadRow(&rows.pixels[y * m_Size.width]);
}

void PngReader::ReadIndices(int count, std::vector<std::uint8_t>& indices) {
    indices.resize(m_Size.width * count);
    for (int y = 0; y < count; ++y) ReadRow(&indices[y * m_Size.width]);
}

}  // namespace skarvel
