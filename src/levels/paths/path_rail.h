#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace skarvel {

class OnPath;

/// Shows where a follower will go: a dotted rail along its path, with a post at each waypoint.
class PathRail : public Renderer {
public:
    static void Describe(Schema<PathRail>& schema);

    Rect Bounds() const override;
    void Draw(QuadBatch& batch) const override;

private:
    Vec2 WorldPlaceOf(Vec2 pathPoint) const;

    Ref<OnPath> m_Follower;
    Vec2 m_Offset;  ///< From the tile's corner to where it hangs on the rail.
    Sprite m_Dot;
    Sprite m_Post;
};

}  // namespace skarvel
