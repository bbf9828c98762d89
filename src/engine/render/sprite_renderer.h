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
        schema.Field("sprite", &SpriteRenderer::sprite)
            .Field("flipX", &SpriteRenderer::flipX)
            .Field("flipY", &SpriteRenderer::flipY)
            .Field("size", &SpriteRenderer::size)
            .Field("tiled", &SpriteRenderer::tiled)
            .Field("border", &SpriteRenderer::border)
            .MethodWith("SetSprite", &SpriteRenderer::SetSprite)
            .MethodWith("SetFlipX", &SpriteRenderer::SetFlipX)
            .MethodWith("SetFlipY", &SpriteRenderer::SetFlipY);
    }

    Rect Bounds() const override;
    void Draw(QuadBatch& batch) const override;
    void AddPages(std::vector<AtlasPage*>& pages) const override { AddPageOf(sprite, pages); }

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;
    std::optional<Vec2> size;  ///< To fill, in place of the sprite's own size. The pivot keeps its share of it.
    bool tiled = false;        ///< Fills the size by repeating the sprite from the upper left, not by stretching it.
    Vec2 border;               ///< How much of each side does not stretch: the corners of a panel.

protected:
    /// What it covers in the object's own space, before flipping.
    virtual Rect Area() const;

private:
    void SetSprite(Sprite value) { sprite = value; }
    void SetFlipX(bool flip) { flipX = flip; }
    void SetFlipY(bool flip) { flipY = flip; }

    Vec2 Flip() const { return {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}; }
    void DrawSliced(QuadBatch& batch, const Transform& place) const;
    void DrawTiled(QuadBatch& batch, const Transform& place, Vec2 scroll) const;
};

}  // namespace skarvel
