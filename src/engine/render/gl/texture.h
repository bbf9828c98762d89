#pragma once

#include "engine/platform/window.h"

namespace skarvel {

/// A picture on the graphics device. Making one needs a window.
class Texture {
public:
    enum class Kind {
        PIXEL_ART,  ///< Premultiplied RGBA, sampled without smoothing.
        SMOOTH,     ///< The same, smoothed.
        COVERAGE,   ///< One byte of alpha, for glyphs.
    };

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

private:
    unsigned m_Id = 0;
    PixelSize m_Size;
    Kind m_Kind = Kind::PIXEL_ART;
};

}  // namespace skarvel
