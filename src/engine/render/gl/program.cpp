/*
 * Builds a program from two shader sources the first time it is used, and sets uniforms by name.
 * An id of 0 means not linked yet. `Set` writes to whichever program is current, so `Use` has to
 * come first.
 */
#include "engine/render/gl/program.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/platform/window.h"

namespace skarvel {
namespace {

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader: it lives on while attached and goes with the program.
    glDeleteShader(shader);
}

}  // namespace

Program::~Program() {
    if (m_Id != 0 && Window::Current()) glDeleteProgram(m_Id);
}

void Program::Use() {
    if (m_Id == 0) Link();
    glUseProgram(m_Id);
}

void Program::Link() {
    m_Id = glCreateProgram();
    Attach(m_Id, GL_VERTEX_SHADER, m_VertexSource);
    Attach(m_Id, GL_FRAGMENT_SHADER, m_FragmentSource);
    // Takes effect at the next link, so it must precede it. Fixed places let one set of enabled
    // attributes serve every program.
    glBindAttribLocation(m_Id, POSITION, "position");
    glBindAttribLocation(m_Id, TEXEL, "texel");
    glBindAttribLocation(m_Id, COLOR, "color");
    glLinkProgram(m_Id);

    // A shader that failed to compile shows up here as well, since the link then fails.
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Id, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(m_Id, reason.size(), nullptr, reason.data());
    throw PlatformError(std::string("The graphics driver refused a shader: ") + reason.data());
}

void Program::Set(const char* name, int value) const {
    glUniform1i(glGetUniformLocation(m_Id, name), value);
}

void Program::Set(const char* name, Vec2 value) const {
    glUniform2f(glGetUniformLocation(m_Id, name), value.x, value.y);
}

void Program::Set(const char* name, Color value) const {
    glUniform4f(glGetUniformLocation(m_Id, name), value.r, value.g, value.b, value.a);
}

}  // namespace skarvel
