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
        if (setjmp(png_jmpbuf(png))) throw DataError(path + ": not a readable PNG file");
        step();
    }

    std::string path;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, const char*) { png_longjmp(failed, 1); }, nullptr);
    png_infop info = png_create_info_struct(png);
};

PngReader::PngReader(const std::string& fullPath) : m_Decoder(new Decoder{fullPath}) {
    Decoder& decoder = *m_Decoder;
    decoder.Try([&] {
        if (!decoder.file) png_error(decoder.png, "missing");
        png_init_io(decoder.png, decoder.file);
        png_read_info(decoder.png, decoder.info);
        if (png_get_interlace_type(decoder.png, decoder.info) != PNG_INTERLACE_NONE)
            png_error(decoder.png, "interlaced");
        png_set_expand(decoder.png);
        png_set_strip_16(decoder.png);
        png_set_gray_to_rgb(decoder.png);
        png_set_add_alpha(decoder.png, Pixel::FULL, PNG_FILLER_AFTER);
    });
    m_Size.width = static_cast<int>(png_get_image_width(decoder.png, decoder.info));
    m_Size.height = static_cast<int>(png_get_image_height(decoder.png, decoder.info));
}

PngReader::~PngReader() = default;

void PngReader::ReadRows(int count, Picture& rows) {
    rows.size = {m_Size.width, count};
    rows.pixels.resize(m_Size.width * count);
    for (int y = 0; y < count; ++y) {
        const auto row = reinterpret_cast<png_bytep>(&rows.pixels[y * m_Size.width]);
        m_Decoder->Try([&] { png_read_row(m_Decoder->png, row, nullptr); });
    }
}

}  // namespace skarvel
