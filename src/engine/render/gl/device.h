#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/pipeline/draw_list.h"

namespace skarvel {

struct ScreenPass;

/// Turns draw lists and screen passes into OpenGL ES 2 calls on the bound surface.
class Device {
public:
    Device();

    void Clear(Color color);
    /// `size` is what the quads' positions count; `masks` is read only by masked quads.
    void Draw(std::span<const DrawList::Call> calls, PixelSize size, const Texture& masks);
    /// Blends the pass's wash over what is there.
    void Wash(const ScreenPass& pass);
    /// Covers the surface with `scene` as the whole pass changes it.
    void Resample(const Texture& scene, const ScreenPass& pass);
    /// Draws a speck of the texture in the given way, for the driver to compile what that takes.
    void Rehearse(const Texture& texture, Shading shading, const Texture& masks);
    /// Lets the driver free its shader compiler, some 8 MiB, until it is needed again.
    static void ReleaseCompiler();
    static void Finish();

    int DrawCalls() const { return m_DrawCalls; }
    void ResetDrawCalls() { m_DrawCalls = 0; }

private:
    Program& ProgramFor(Shading shading, bool indexed);
    void DrawScreenPass(const Program& program, const ScreenPass& pass);
    void DrawQuads(std::span<const Quad> quads);

    Program m_Sprite, m_Glyph, m_MaskShape, m_Masked, m_Wash, m_Resample;
    Program m_PageSprite, m_PageMaskShape, m_PageMasked;
    std::vector<std::uint16_t> m_Indices;
    int m_DrawCalls = 0;
};

}  // namespace skarvel
