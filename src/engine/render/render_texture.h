#pragma once

#include <memory>

#include "engine/render/picture.h"

namespace skarvel {

class DataNode;
class Surface;

/// A handle to a picture that a camera draws into and an `Image` can show. Copies share the picture.
class RenderTexture {
public:
    RenderTexture() = default;
    explicit RenderTexture(PixelSize size);

    explicit operator bool() const { return m_Surface != nullptr; }
    bool operator==(const RenderTexture&) const = default;

    PixelSize Size() const;
    /// What was last drawn into it; empty when nothing was, as in a run without a window.
    Picture Read() const;

    /// For the drawing code; there must be a texture.
    Surface& GetSurface() const { return *m_Surface; }

private:
    std::shared_ptr<Surface> m_Surface;
};

/// `[width, height]`
void ReadValue(const DataNode& node, RenderTexture& texture);

}  // namespace skarvel
