/*
 * Draws one picture over the whole window and waits for the device, as a yardstick for drawing
 * times. It needs a current window with its GL context when it is made.
 */
#include "measure/bare_pass.h"

#include <GLES2/gl2.h>

#include "engine/render/gl/shaders.h"
#include "engine/render/gl/surface.h"

namespace skarvel {
namespace {

constexpr const char* COPY_SHADER = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 fromCenter;
void main() {
    gl_FragColor = vec4(texture2D(picture, fromCenter * 0.5 + 0.5).a);
})";

constexpr Vec2 SCREEN_CORNERS[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

}  // namespace

BarePass::BarePass()
    : m_Copy(SCREEN_VERTEX_SHADER, COPY_SHADER), m_Picture(Window::Current()->Size(), Texture::Kind::INDICES, nullptr) {
    Draw();  // The first one also compiles the shader.
}

void BarePass::Draw() {
    BindWindow(m_Picture.Size());
    m_Copy.Use();
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, m_Picture.Id());
    glEnableVertexAttribArray(Program::POSITION);
    glVertexAttribPointer(Program::POSITION, 2, GL_FLOAT, GL_FALSE, 0, SCREEN_CORNERS);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, std::size(SCREEN_CORNERS));
    // GL may return from a draw call before the work is done, so without this a timer around
    // `Draw` would miss part of the cost.
    glFinish();
}

}  // namespace skarvel
