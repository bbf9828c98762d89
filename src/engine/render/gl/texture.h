#pragma once

#include <span>

#include "engine/platform/window.h"
#include "engine/render/picture.h"

namespace skarvel {

/// A picture on the graphics device. Making one needs a window.
class Texture {
public:
    enum class Kind {
        PIXEL_ART,  ///< Premultiplied RGBA, sampled without smoothing.
        SMOOTH,     ///< The same, smoothed.
        COVERAGE,   ///< One byte of alpha, for glyphs.
        INDICES,    ///< One byte a pixel into a palette of `PALETTE_SIZE` premultiplied colours, sampled without
                    ///< smoothing.
    };
    static constexpr int PALETTE_SIZE = 256;

    Texture() = default;
    /// `pixels` may be null.
    Texture(PixelSize size, Kind kind, const void* pixels);
    Texture(const Texture&) = delete;
    Texture& operator=(Texture&& other) noexcept;
    ~Texture();

    explicit operator bool() const { return m_Id != 0; }
    unsigned Id() const { return m_Id; }
    PixelSize Size() const { return m_Size; }
    Kind GetKind() const { return m_Kind; }

    void Write(int x, int y, PixelSize size, const void* pixels) const;
    /// For indices only: the colours that they stand for.
    void SetPalette(std::span<const Pixel, PALETTE_SIZE> colors);
    unsigned PaletteId() const { return m_PaletteId; }

private:
    unsigned m_Id = 0;
    unsigned m_PaletteId = 0;
    PixelSize m_Size;
    Kind m_Kind = Kind::PIXEL_ART;
};

}  // namespace skarvel
