#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace skarvel {

/// Shows one sprite with its pivot at the object's place. The material's "_PosX" and "_PosY" scroll the picture
/// through its frame, one whole turn from 0 to 1.
class SpriteRenderer : public Renderer {
public:
    template <class Subclass>
    static void Describe(Schema<Subclass>& schema) {
        Renderer::Describe(schema);
        schema.Field("sprite", &SpriteRenderer::m_Sprite)
            .Field("flipX", &SpriteRenderer::m_FlipX)
            .Field("flipY", &SpriteRenderer::m_FlipY)
            .Field("size", &SpriteRenderer::m_Size)
            .Field("tiled", &SpriteRenderer::m_Tiled)
            .Field("border", &SpriteRenderer::m_Border)
            .MethodWith("SetSprite", &SpriteRenderer::SetSprite)
            .MethodWith("SetFlipX", &SpriteRenderer::SetFlipX)
            .MethodWith("SetFlipY", &SpriteRenderer::SetFlipY);
    }

    Rect Bounds() const override;
    void Draw(QuadBatch& batch) const override;

    Sprite m_Sprite;
    bool m_FlipX = false;
    bool m_FlipY = false;
    std::optional<Vec2> m_Size;  ///< To fill, in place of the sprite's own size. The pivot keeps its share of it.
    bool m_Tiled = false;        ///< Fills the size by repeating the sprite from the upper left, not by stretching it.
    Vec2 m_Border;               ///< How much of each side does not stretch: the corners of a panel.

protected:
    /// What it covers in the object's own space, before flipping.
    virtual Rect Area() const;

private:
    void SetSprite(Sprite sprite) { m_Sprite = sprite; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    void SetFlipY(bool flip) { m_FlipY = flip; }

    Vec2 Flip() const { return {m_FlipX ? -1.0f : 1.0f, m_FlipY ? -1.0f : 1.0f}; }
    void DrawSliced(QuadBatch& batch, const Transform& place) const;
    void DrawTiled(QuadBatch& batch, const Transform& place, Vec2 scroll) const;
};

}  // namespace skarvel
