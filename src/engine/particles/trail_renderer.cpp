/*
 * Draws a ribbon along the path that the object has lately taken. `OnLateFrame` keeps a list of
 * marks, oldest first, and `Draw` joins each pair of neighbours with a quad whose width and tint
 * depend on the place in the list.
 */
#include "engine/particles/trail_renderer.h"

#include "engine/base/clock.h"
#include "engine/render/quad_batch.h"
#include "engine/scene/schema.h"

namespace skarvel {

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
    Renderer::Describe(schema);
    schema.Field("time", &TrailRenderer::time).Field("width", &TrailRenderer::m_Width);
    schema.Field("tint", &TrailRenderer::m_Tint).Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnCreate() {
    m_Sprite = Sprite::Named("white");
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::OnLateFrame() {
    for (Mark& mark : m_Marks) mark.ageSeconds += Clock::Delta();
    std::erase_if(m_Marks, [this](const Mark& mark) { return mark.ageSeconds >= time; });
    // A resting object adds no marks, so its trail shortens as the old ones expire.
    if (m_Marks.empty() || m_Marks.back().position != Position()) m_Marks.push_back({Position(), 0});
}

Rect TrailRenderer::Bounds() const {
    Rect bounds{Position(), Position()};
    for (const Mark& mark : m_Marks) bounds = Including(bounds, mark.position);
    return bounds.Grown(m_Width.At(0));
}

float TrailRenderer::ShareAt(size_t mark) const {
    // 1 at the oldest mark and 0 at the newest: five marks give 1, 0.75, 0.5, 0.25 and 0. Needs
    // two marks or more, as a single one would divide by zero.
    return 1 - static_cast<float>(mark) / static_cast<float>(m_Marks.size() - 1);
}

Vec2 TrailRenderer::EdgeAt(size_t mark) const {
    // The direction runs between both neighbours, or from the mark itself at an end of the trail.
    // Quads that meet at a mark thus share one edge and leave no gap.
    const Vec2 behind = m_Marks[mark == 0 ? 0 : mark - 1].position;
    const Vec2 ahead = m_Marks[std::min(mark + 1, m_Marks.size() - 1)].position;
    const Vec2 along = (ahead - behind).Normalized();
    // A quarter turn to the left, half the width long: a path to the right gives an edge pointing
    // up.
    return Vec2{-along.y, along.x} * (m_Width.At(ShareAt(mark)) / 2);
}

void TrailRenderer::Draw(QuadBatch& batch) const {
    // Starting at 1 draws nothing for fewer than two marks.
    for (size_t front = 1; front < m_Marks.size(); ++front) {
        const size_t back = front - 1;
        const Vec2 backMiddle = m_Marks[back].position, frontMiddle = m_Marks[front].position;
        const Color backColor = m_Tint.At(ShareAt(back)) * color, frontColor = m_Tint.At(ShareAt(front)) * color;
        // Corners and colours go in the same order: back, front, front, back.
        batch.Add(m_Sprite,
                  {backMiddle - EdgeAt(back), frontMiddle - EdgeAt(front), frontMiddle + EdgeAt(front),
                   backMiddle + EdgeAt(back)},
                  {backColor, frontColor, frontColor, backColor});
    }
}

}  // namespace skarvel
