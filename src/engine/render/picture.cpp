/*
 * Turns PNG files into pictures and back: loading reads every row through a `PngReader`, saving
 * packs the colours into RGB bytes for libpng.
 */
#include "engine/render/picture.h"

#include <png.h>

#include "engine/base/log.h"
#include "engine/render/atlas/png_reader.h"

namespace skarvel {

Picture Picture::LoadPng(const std::string& fullPath) {
    PngReader file(fullPath);
    Picture picture;
    file.ReadRows(file.Size().height, picture);
    return picture;
}

bool Picture::SavePng(const std::string& fullPath) const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(3 * pixels.size());
    for (const Pixel& pixel : pixels) bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b});

    png_image file{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(size.width),
                   .height = static_cast<png_uint_32>(size.height),
                   .format = PNG_FORMAT_RGB};
    // The stride of 0 tells libpng that rows follow one another without padding, 3 * width bytes
    // each. An empty picture never gets that far, so `file.message` is used only after libpng has
    // failed.
    if (!IsEmpty() && png_image_write_to_file(&file, fullPath.c_str(), 0, bytes.data(), 0, nullptr)) return true;
    Log::Warning("{} was not written: {}", fullPath, IsEmpty() ? "nothing has been drawn" : file.message);
    return false;
}

}  // namespace skarvel
