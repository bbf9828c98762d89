/*
 * Creates, fills and frees OpenGL textures, with a second one for the palette of an indexed page.
 * A texture owns both ids, with 0 for none. Creating or writing leaves the texture bound to the
 * active unit.
 */
#include "engine/render/gl/texture.h"

#include <GLES2/gl2.h>

#include <utility>

namespace skarvel {
namespace {

GLenum FormatOf(Texture::Kind kind) {
    return kind == Texture::Kind::COVERAGE || kind == Texture::Kind::INDICES ? GL_ALPHA : GL_RGBA;
}

// Indices must not be smoothed: halfway between 10 and 20 lies 15, an unrelated colour.
bool IsSmoothed(Texture::Kind kind) {
    return kind == Texture::Kind::SMOOTH || kind == Texture::Kind::COVERAGE;
}

unsigned MakeTexture(PixelSize size, Texture::Kind kind, const void* pixels) {
    const GLint filter = IsSmoothed(kind) ? GL_LINEAR : GL_NEAREST;
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Without mipmaps the default filter would give black, and so would the default wrapping when
    // a side is no power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are packed: by the default of 4, a row of 5 one-byte pixels would be read as 8. The
    // setting lasts, and `Write` relies on it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, FormatOf(kind), size.width, size.height, 0, FormatOf(kind), GL_UNSIGNED_BYTE,
                 pixels);
    return id;
}

/// A texture outlives the window only as the program ends, when the window's context has taken it along.
void DeleteTexture(unsigned id) {
    if (id != 0 && Window::Current()) glDeleteTextures(1, &id);
}

}  // namespace

Texture::Texture(PixelSize size, Kind kind, const void* pixels)
    : m_Id(MakeTexture(size, kind, pixels)), m_Size(size), m_Kind(kind) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    // The old ids pass to `other`, whose destructor frees them.
    std::swap(m_Id, other.m_Id);
    std::swap(m_PaletteId, other.m_PaletteId);
    m_Size = other.m_Size;
    m_Kind = other.m_Kind;
    return *this;
}

Texture::~Texture() {
    DeleteTexture(m_Id);
    DeleteTexture(m_PaletteId);
}

void Texture::Write(int x, int y, PixelSize size, const void* pixels) const {
    glBindTexture(GL_TEXTURE_2D, m_Id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, size.width, size.height, FormatOf(m_Kind), GL_UNSIGNED_BYTE, pixels);
}

void Texture::SetPalette(std::span<const Pixel, PALETTE_SIZE> colors) {
    DeleteTexture(m_PaletteId);
    // A stored 3 is sampled as 3/255, which the page shaders turn into 3.5/256, the middle of
    // colour 3.
    m_PaletteId = MakeTexture({PALETTE_SIZE, 1}, Kind::PIXEL_ART, colors.data());
}

}  // namespace skarvel
