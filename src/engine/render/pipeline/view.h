#pragma once

#include "engine/math/rect.h"
#include "engine/platform/window.h"

namespace skarvel {

/// How units map to the pixels of a target, whose origin is its lower left corner.
/// The view moves by whole target pixels and each point is rounded by itself first. So motion is as smooth as the
/// screen allows, while neighbours share their edge exactly and a still sprite keeps its very pixels.
class View {
public:
    View() = default;
    /// Shows `size` units around `center`, or a sliver more or less if a unit then gets a whole number of pixels.
    View(Vec2 center, Vec2 size, float rotation, PixelSize target);

    /// The units that can be seen.
    const Rect& Visible() const { return m_Visible; }
    bool IsUpright() const { return m_Rotation == 0; }

    Vec2 ToPixels(Vec2 point) const {
        return IsUpright() ? point * m_Scale - m_Origin : ((point - m_Center) * m_Scale).Rotated(-m_Rotation) + m_Half;
    }

    /// For an upright view.
    Vec2 ToWholePixels(Vec2 point) const { return Rounded(point * m_Scale) - m_Origin; }

private:
    /// Halves go up on both sides of zero, so that a sprite keeps its size wherever it is.
    static Vec2 Rounded(Vec2 point) { return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)}; }

    Vec2 m_Center;
    Vec2 m_Half;
    Vec2 m_Origin;
    float m_Scale = 1;
    float m_Rotation = 0;
    Rect m_Visible;
};

}  // namespace skarvel
