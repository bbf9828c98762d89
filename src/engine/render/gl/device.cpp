/*
 * Replays draw lists as OpenGL calls, and covers the bound surface with a wash or a resampled
 * scene. Each path picks a program, sets its uniforms and blending, and ends in `DrawQuads`, which
 * also counts the call. The caller binds the target first. Unit 0 stays the active one between
 * calls, because the sampler `picture` is left at its default of 0 and textures are bound without
 * naming a unit.
 */
#include "engine/render/gl/device.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/texture.h"
#include "engine/render/screen.h"

namespace skarvel {
namespace {

// Indices are 16 bits wide: 8192 quads of 4 corners end at index 32767, within the 65535 they can
// hold.
constexpr std::size_t MAX_QUADS_PER_CALL = 8192;
constexpr std::array QUAD_TRIANGLES{0, 1, 2, 0, 2, 3};
constexpr Quad WHOLE_SCREEN{{{{-1, -1}}, {{1, -1}}, {{1, 1}}, {{-1, 1}}}};
constexpr std::array<Color, DrawState::MASK_CHANNELS> CHANNELS{
    {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
constexpr int MASK_TEXTURE_UNIT = 1;
constexpr int PALETTE_TEXTURE_UNIT = 2;

// Colours are premultiplied, so the source is taken as it is. Mask shapes add up instead, which
// leaves the channels where they write zero untouched.
void SetBlending(Shading shading) {
    if (shading == Shading::OPAQUE) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, shading == Shading::MASK_SHAPE ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void BindToUnit(int unit, unsigned texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

Device::Device()
    : m_Sprite(QUAD_VERTEX_SHADER, SPRITE_SHADER),
      m_Glyph(QUAD_VERTEX_SHADER, GLYPH_SHADER),
      m_MaskShape(QUAD_VERTEX_SHADER, MASK_SHAPE_SHADER),
      m_Masked(QUAD_VERTEX_SHADER, MASKED_SHADER),
      m_Wash(SCREEN_VERTEX_SHADER, WASH_SHADER),
      m_Resample(SCREEN_VERTEX_SHADER, RESAMPLE_SHADER),
      m_PageSprite(QUAD_VERTEX_SHADER, PAGE_SPRITE_SHADER),
      m_PageMaskShape(QUAD_VERTEX_SHADER, PAGE_MASK_SHAPE_SHADER),
      m_PageMasked(QUAD_VERTEX_SHADER, PAGE_MASKED_SHADER) {
    // Filled once for the largest call; shorter ones read just its start. The second quad gets 4,
    // 5, 6, 4, 6, 7.
    for (std::size_t quad = 0; quad < MAX_QUADS_PER_CALL; ++quad)
        for (const int corner : QUAD_TRIANGLES) m_Indices.push_back(quad * Quad{}.size() + corner);
    for (const GLuint attribute : {Program::POSITION, Program::TEXEL, Program::COLOR})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
}

void Device::Clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

Program& Device::ProgramFor(Shading shading, bool indexed) {
    if (shading == Shading::GLYPH) return m_Glyph;
    if (shading == Shading::MASK_SHAPE) return indexed ? m_PageMaskShape : m_MaskShape;
    if (shading == Shading::MASKED) return indexed ? m_PageMasked : m_Masked;
    return indexed ? m_PageSprite : m_Sprite;
}

void Device::Draw(std::span<const DrawList::Call> calls, PixelSize size, const Texture& masks) {
    for (const auto& [state, quads] : calls) {
        const bool indexed = state.texture->GetKind() == Texture::Kind::INDICES;
        Program& program = ProgramFor(state.shading, indexed);
        // A uniform goes to the program in use, so this has to come before any `Set`.
        program.Use();
        program.Set("targetSize", ToVec2(size));
        program.Set("textureSize", ToVec2(state.texture->Size()));
        program.Set("channel", CHANNELS[state.maskChannel]);
        if (state.shading == Shading::MASKED) {
            program.Set("masks", MASK_TEXTURE_UNIT);
            BindToUnit(MASK_TEXTURE_UNIT, masks.Id());
        }
        if (indexed) {
            program.Set("palette", PALETTE_TEXTURE_UNIT);
            BindToUnit(PALETTE_TEXTURE_UNIT, state.texture->PaletteId());
        }
        glBindTexture(GL_TEXTURE_2D, state.texture->Id());
        SetBlending(state.shading);
        // 10000 quads go out as 8192 and then 1808. A call without quads never reaches
        // `DrawQuads`, which needs at least one.
        for (std::size_t first = 0; first < quads.size(); first += MAX_QUADS_PER_CALL)
            DrawQuads(std::span(quads).subspan(first, std::min(MAX_QUADS_PER_CALL, quads.size() - first)));
    }
}

void Device::Wash(const ScreenPass& pass) {
    m_Wash.Use();
    SetBlending(Shading::BLENDED);
    DrawScreenPass(m_Wash, pass);
}

void Device::Resample(const Texture& scene, const ScreenPass& pass) {
    const Vec2 size = ToVec2(scene.Size());
    m_Resample.Use();
    // The shader moves red one way and the rest the other, so each takes half. With an aberration
    // of 2, they lie 2 texels apart at the middle of an edge, and 4 along each axis in a corner.
    m_Resample.Set("fringe", Vec2{1 / size.x, 1 / size.y} * (pass.aberration / 2));
    glBindTexture(GL_TEXTURE_2D, scene.Id());
    SetBlending(Shading::OPAQUE);
    DrawScreenPass(m_Resample, pass);
}

void Device::DrawScreenPass(const Program& program, const ScreenPass& pass) {
    program.Set("washAtCenter", pass.washAtCenter);
    program.Set("washAtCorners", pass.washAtCorners);
    DrawQuads({&WHOLE_SCREEN, 1});
}

void Device::DrawQuads(std::span<const Quad> quads) {
    // The pointers lead into the caller's memory, which is read during the draw itself, so the
    // quads need to live only until this returns.
    const Vertex& first = quads.front().front();
    glVertexAttribPointer(Program::POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Program::TEXEL, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texel);
    glVertexAttribPointer(Program::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawElements(GL_TRIANGLES, quads.size() * QUAD_TRIANGLES.size(), GL_UNSIGNED_SHORT, m_Indices.data());
    ++m_DrawCalls;
}

// Going through `Draw` gives the driver the same state as real quads; it adds to the draw count
// too.
void Device::Rehearse(const Texture& texture, Shading shading, const Texture& masks) {
    constexpr PixelSize GRID{64, 64};
    const DrawList::Call speck{{&texture, shading}, {Quad{{{{0, 0}}, {{1, 0}}, {{1, 1}}, {{0, 1}}}}}};
    Draw({&speck, 1}, GRID, masks);
}

void Device::ReleaseCompiler() {
    glReleaseShaderCompiler();
}

void Device::Finish() {
    glFinish();
}

}  // namespace skarvel
