#include "engine/render/picture.h"

#include <png.h>

#include "engine/base/log.h"
#include "engine/data/data_error.h"

namespace skarvel {

Picture Picture::LoadPng(const std::string& fullPath) {
    png_image file{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&file, fullPath.c_str())) {
        file.format = PNG_FORMAT_RGBA;
        Picture picture{{static_cast<int>(file.width), static_cast<int>(file.height)}};
        picture.pixels.resize(std::size_t{file.width} * file.height);
        if (png_image_finish_read(&file, nullptr, picture.pixels.data(), 0, nullptr)) return picture;
    }
    throw DataError(fullPath + ": " + file.message);
}

bool Picture::SavePng(const std::string& fullPath) const {
    png_image file{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(size.width),
                   .height = static_cast<png_uint_32>(size.height),
                   .format = PNG_FORMAT_RGBA};
    if (!IsEmpty() && png_image_write_to_file(&file, fullPath.c_str(), 0, pixels.data(), 0, nullptr)) return true;
    Log::Warning("{} was not written: {}", fullPath, IsEmpty() ? "nothing has been drawn" : file.message);
    return false;
}

}  // namespace skarvel
