#pragma once

#include <memory>
#include <string>

#include "engine/render/picture.h"

namespace skarvel {

/// Reads a PNG file from the top, some rows at a time. Whatever is wrong with it throws a `DataError`.
class PngReader {
public:
    explicit PngReader(const std::string& fullPath);
    ~PngReader();

    PixelSize Size() const { return m_Size; }
    /// Makes `rows` a picture of the next so many rows.
    void ReadRows(int count, Picture& rows);

private:
    struct Decoder;

    std::unique_ptr<Decoder> m_Decoder;
    PixelSize m_Size;
};

}  // namespace skarvel
