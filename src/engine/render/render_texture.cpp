/*
 * Keeps a surface behind a shared handle, reads its picture back and makes one from a size in
 * data.
 */
#include "engine/render/render_texture.h"

#include "engine/data/read_value.h"
#include "engine/render/gl/surface.h"

namespace skarvel {

RenderTexture::RenderTexture(PixelSize size) : m_Surface(std::make_shared<Surface>(size)) {}

PixelSize RenderTexture::Size() const {
    return m_Surface ? m_Surface->Size() : PixelSize{};
}

Picture RenderTexture::Read() const {
    if (!m_Surface || !m_Surface->Contents()) return {};
    // `ReadBoundSurface` is told only the size, so the right surface must be bound first.
    m_Surface->Bind();
    return ReadBoundSurface(Size());
}

void ReadValue(const DataNode& node, RenderTexture& texture) {
    const auto size = node.As<std::vector<int>>();
    // The count is tested first, so neither element is read unless there are two.
    if (size.size() != 2 || size[0] < 1 || size[1] < 1) node.Fail("expected [width, height] in pixels");
    texture = RenderTexture({size[0], size[1]});
}

}  // namespace skarvel
