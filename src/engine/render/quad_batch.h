#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/view.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"

namespace skarvel {

/// Of a quad, in this order: lower left, lower right, upper right, upper left.
template <class T>
using Corners = std::array<T, 4>;

constexpr Corners<Vec2> CornersOf(const Rect& box) {
    return {box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}};
}

/// What a renderer draws into. Positions are in world units.
class QuadBatch {
public:
    QuadBatch(DrawList& list, const View& view, const Material& material, float alpha);

    /// The sprite with its pivot at `place`; a negative scale flips it. No sprite draws nothing, here and below.
    void Add(Sprite sprite, const Transform& place, Color color);
    /// The sprite's drawn part, stretched between any four points.
    void Add(Sprite sprite, const Corners<Vec2>& corners, const Corners<Color>& colors);
    /// The part `from` of the sprite's frame, stretched over `to` in the space of `place`.
    void AddPart(Sprite sprite, const Rect& from, const Rect& to, const Transform& place, Color color);
    /// `texels` is where the corners lie on the texture.
    void Add(const Texture& texture, const Rect& texels, const Corners<Vec2>& corners, const Corners<Color>& colors) {
        Emit(texture, texels, corners, colors, false);
    }

    /// A box in the space of `place` that holds all that can be seen.
    Rect VisibleIn(const Transform& place) const;

private:
    void Emit(const Texture& texture, const Rect& texels, const Corners<Vec2>& corners, const Corners<Color>& colors,
              bool isOpaque);
    Pixel Premultiplied(Color color) const;

    DrawList& m_List;
    const View& m_View;
    DrawState m_State;
    float m_Alpha;
    bool m_Additive;
};

}  // namespace skarvel
