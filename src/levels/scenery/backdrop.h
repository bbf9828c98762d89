#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace skarvel {

/// Fills the room that it is placed in with layers of distant scenery, which slide as the camera moves.
class Backdrop : public Renderer {
public:
    /// Something small that lives in a picture, and repeats with it.
    struct Figure {
        static void Describe(Schema<Figure>& schema);

        std::vector<Sprite> m_Frames;
        float m_FrameRate = 8;
        Vec2 m_Place;     ///< From the picture's top-left corner with y downward, as in the picture's source.
        Vec2 m_Velocity;  ///< In the same directions.
    };

    /// A picture that repeats in both directions.
    struct Picture {
        static void Describe(Schema<Picture>& schema);

        std::vector<Sprite> m_Strips;  ///< Of one size, from left to right.
        Vec2 m_Follow;                 ///< The share of the camera's movement that it follows: 1 is infinitely far.
        std::vector<Figure> m_Figures;
    };

    static void Describe(Schema<Backdrop>& schema);

    Rect Bounds() const override;
    void Draw(QuadBatch& batch) const override;
    void AddPages(std::vector<AtlasPage*>& pages) const override;

    std::vector<Picture> m_Layers;  ///< Back to front.
};

}  // namespace skarvel
