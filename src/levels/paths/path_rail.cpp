/*
 * Draws a follower's path from the path's own segments and waypoints, placed with the same
 * conversion that moves the tile. While the follower has no path, nothing is drawn and the bounds
 * shrink to the rail's own position.
 */
#include "levels/paths/path_rail.h"

#include "engine/render/quad_batch.h"
#include "engine/scene/schema.h"
#include "levels/paths/on_path.h"

namespace skarvel {
namespace {

constexpr float DOTS_PER_CELL = 4;

}  // namespace

void PathRail::Describe(Schema<PathRail>& schema) {
    Renderer::Describe(schema);
    schema.Field("m_Follower", &PathRail::m_Follower)
        .Field("m_Offset", &PathRail::m_Offset)
        .Field("m_Dot", &PathRail::m_Dot)
        .Field("m_Post", &PathRail::m_Post);
}

Rect PathRail::Bounds() const {
    Rect bounds{Position(), Position()};
    if (!m_Follower->path) return bounds;
    for (Vec2 point : m_Follower->path->points) bounds = Including(bounds, WorldPlaceOf(point));
    // The margin of one post's width leaves room for the sprites that are centred on the outermost
    // waypoints.
    return bounds.Grown(m_Post.Size().x);
}

void PathRail::Draw(QuadBatch& batch) const {
    if (!m_Follower->path) return;
    for (const QuorvexPath::Segment& segment : m_Follower->path->segments) {
        const Vec2 from = WorldPlaceOf(segment.a);
        const Vec2 to = WorldPlaceOf(segment.b);
        // A segment of 3 cells is split into 12 parts and gets dots 1 to 11, as its two ends are
        // left to the posts.
        const float dots = std::round((segment.endLength - segment.startLength) * DOTS_PER_CELL);
        for (float dot = 1; dot < dots; ++dot) batch.Add(m_Dot, {Lerp(from, to, dot / dots)}, color);
    }
    for (Vec2 point : m_Follower->path->points) batch.Add(m_Post, {WorldPlaceOf(point)}, color);
}

Vec2 PathRail::WorldPlaceOf(Vec2 pathPoint) const {
    return m_Follower->Owner().Parent()->Position() + OnPath::PlaceOf(pathPoint) + m_Offset;
}

}  // namespace skarvel
