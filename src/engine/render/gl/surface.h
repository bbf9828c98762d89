#pragma once

#include "engine/render/gl/texture.h"
#include "engine/render/picture.h"

namespace skarvel {

/// A texture to draw into. It takes memory, and needs a window, only from its first `Bind`.
class Surface {
public:
    explicit Surface(PixelSize size = {}) : m_Size(size) {}
    ~Surface();

    PixelSize Size() const { return m_Size; }
    /// Its first row is the picture's lowest.
    const Texture& Contents() const { return m_Texture; }

    /// Has the drawing that follows go here.
    void Bind() { Bind(m_Size); }
    void Bind(PixelSize size);
    /// Gives its memory back; the next `Bind` takes it again.
    void Release();

private:
    PixelSize m_Size;
    Texture m_Texture;
    unsigned m_Framebuffer = 0;
};

/// Has the drawing that follows go to the window.
void BindWindow(PixelSize size);
/// The pixels of the surface or window that is being drawn to, made opaque.
Picture ReadBoundSurface(PixelSize size);

}  // namespace skarvel
