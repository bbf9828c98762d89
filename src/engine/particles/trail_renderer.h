#pragma once

#include <vector>

#include "engine/anim/keys.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace skarvel {

/// A ribbon along the way that its object has lately come.
class TrailRenderer : public Renderer {
public:
    static void Describe(Schema<TrailRenderer>& schema);

    /// Forgets the way so far, as after a jump to another place.
    void Clear() { m_Marks.clear(); }

    float time = 0.2f;  ///< Seconds for which a point of the way stays.

private:
    struct Mark {
        Vec2 position;
        float ageSeconds;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;
    Rect Bounds() const override;
    void Draw(QuadBatch& batch) const override;

    float ShareAt(size_t mark) const;
    /// From the ribbon's middle to its left edge.
    Vec2 EdgeAt(size_t mark) const;

    // From 0 at the object to 1 at the tail.
    Curve m_Width{2};
    Keys<Color> m_Tint{Color::WHITE};

    Sprite m_Sprite;
    std::vector<Mark> m_Marks;  ///< The oldest first.
};

}  // namespace skarvel
