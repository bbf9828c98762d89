/*
 * Sets the draw order of sprites and trails in three separate ways. DepthInc shifts its sprites
 * once by a counter that its instances share, AxisSpriteSort works out its order anew on each late
 * frame, and TrailSorting copies its two settings to the trail once.
 */
#include "objects/looks/draw_order.h"

#include "engine/base/per_run.h"
#include "engine/particles/trail_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

struct DepthBands {
    int count = 0;
};

}  // namespace

void DepthInc::Describe(Schema<DepthInc>& schema) {
    schema.Field("spriteRenderers", &DepthInc::spriteRenderers);
}

int& DepthInc::value() {
    return PerRun<DepthBands>().count;
}

void DepthInc::OnFirstFrame() {
    // The third instance with four sprites adds 2 * 4 = 8 to each. The bands stay apart if all
    // instances have equally many sprites, with orders of their own from 0 to one less than that
    // number.
    const int band = value()++ * static_cast<int>(spriteRenderers.size());
    for (const Ref<SpriteRenderer>& renderer : spriteRenderers) renderer->sortingOrder += band;
}

void AxisSpriteSort::Describe(Schema<AxisSpriteSort>& schema) {
    schema.Needs<SpriteRenderer>()
        .Field("m_X", &AxisSpriteSort::m_X)
        .Field("m_Y", &AxisSpriteSort::m_Y)
        .Field("m_NegativeSort", &AxisSpriteSort::m_NegativeSort);
}

void AxisSpriteSort::OnCreate() {
    m_Renderer = &Part<SpriteRenderer>();
}

void AxisSpriteSort::OnLateFrame() {
    const Camera* camera = Camera::Main();
    // Without a main camera the sprite keeps its last order.
    if (!camera) return;
    const Vec2 corner = camera->WorldToScreen(m_Renderer->Bounds().min);
    // Fractions of a pixel are cut off. With both axes on, a corner at (120.7, 40.2) gives 120 +
    // 40 = 160, and so an order of -160 unless the sort is negative.
    const int pixels = (m_X ? static_cast<int>(corner.x) : 0) + (m_Y ? static_cast<int>(corner.y) : 0);
    m_Renderer->sortingOrder = m_NegativeSort ? pixels : -pixels;
}

void TrailSorting::Describe(Schema<TrailSorting>& schema) {
    schema.Needs<TrailRenderer>()
        .Field("m_SortingLayer", &TrailSorting::m_SortingLayer)
        .Field("m_OrderInLayer", &TrailSorting::m_OrderInLayer);
}

void TrailSorting::OnFirstFrame() {
    TrailRenderer& trail = Part<TrailRenderer>();
    trail.sortingLayer = m_SortingLayer;
    trail.sortingOrder = m_OrderInLayer;
}

}  // namespace skarvel
