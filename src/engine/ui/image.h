#pragma once

#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"

namespace skarvel {

/// A sprite of the interface. Until it is given one it is a plain box of its size and colour.
class Image : public SpriteRenderer {
public:
    static void Describe(Schema<Image>& schema);

    Image();

    void Draw(QuadBatch& batch) const override;

    // Each takes the size of the canvas above in place of its own, centred on the object.
    bool fillsWidth = false;
    bool fillsHeight = false;
    RenderTexture texture;  ///< Shown in place of the sprite.

private:
    Rect Area() const override;
};

}  // namespace skarvel
