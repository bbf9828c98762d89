/*
 * Lets drawing go into a texture through a framebuffer, both made on the first `Bind`, and reads
 * finished pixels back. A binding holds until the next one, and the viewport is set along with it.
 */
#include "engine/render/gl/surface.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace skarvel {

Surface::~Surface() {
    if (m_Framebuffer != 0 && Window::Current()) glDeleteFramebuffers(1, &m_Framebuffer);
}

// A framebuffer keeps its texture alive, deleted or not, unless it is the one bound: the memory goes only with both.
void Surface::Release() {
    if (m_Framebuffer != 0 && Window::Current()) glDeleteFramebuffers(1, &m_Framebuffer);
    m_Framebuffer = 0;
    // The size turns empty as well, by which the next `Bind` knows to make a texture again.
    m_Texture = {};
}

void Surface::Bind(PixelSize size) {
    m_Size = size;
    if (m_Framebuffer == 0) glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    if (m_Texture.Size() != size) {
        m_Texture = Texture(size, Texture::Kind::SMOOTH, nullptr);
        // A new texture has to be attached anew, and to the framebuffer bound above.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture.Id(), 0);
    }
    glViewport(0, 0, size.width, size.height);
}

void BindWindow(PixelSize size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.width, size.height);
}

Picture ReadBoundSurface(PixelSize size) {
    Picture picture{size, std::vector<Pixel>(size.width * size.height)};
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](int index) { return picture.pixels.begin() + index * size.width; };
    // OpenGL hands over the lowest row first. Of 5 rows, 0 trades with 4 and 1 with 3, while 2
    // stays.
    for (int y = 0; y < size.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.height - 1 - y));
    for (Pixel& pixel : picture.pixels) pixel.a = Pixel::FULL;
    return picture;
}

}  // namespace skarvel
