#include "engine/render/gl/texture.h"

#include <GLES2/gl2.h>

#include <utility>

namespace skarvel {
namespace {

GLenum FormatOf(Texture::Kind kind) {
    return kind == Texture::Kind::COVERAGE ? GL_ALPHA : GL_RGBA;
}

}  // namespace

Texture::Texture(PixelSize size, Kind kind, const void* pixels) : m_Size(size), m_Kind(kind) {
    const GLint filter = kind == Kind::PIXEL_ART ? GL_NEAREST : GL_LINEAR;
    glGenTextures(1, &m_Id);
    glBindTexture(GL_TEXTURE_2D, m_Id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, FormatOf(kind), size.width, size.height, 0, FormatOf(kind), GL_UNSIGNED_BYTE,
                 pixels);
}

Texture& Texture::operator=(Texture&& other) noexcept {
    std::swap(m_Id, other.m_Id);
    m_Size = other.m_Size;
    m_Kind = other.m_Kind;
    return *this;
}

Texture::~Texture() {
    if (m_Id != 0 && Window::Current()) glDeleteTextures(1, &m_Id);
}

void Texture::Write(int x, int y, PixelSize size, const void* pixels) const {
    glBindTexture(GL_TEXTURE_2D, m_Id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, size.width, size.height, FormatOf(m_Kind), GL_UNSIGNED_BYTE, pixels);
}

}  // namespace skarvel
