/*
 * Picks what one camera shows and hands it on in drawing order. `Gather` filters and sorts the
 * running renderers; `Draw` then goes through the same entries once for each band asked for.
 * Entries point at the renderers, which must therefore outlive the last `Draw`.
 */
#include "engine/render/pipeline/shot.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/quad_batch.h"

namespace skarvel {
namespace {

constexpr int FLICKER_FRAMES = 4;

bool IsFlickeredOff(const Material& material) {
    // Frames 0 to 3 are shown, 4 to 7 hidden, and so on.
    return material && material.GetFloat("_IsFlickering") != 0 && Clock::Frame() / FLICKER_FRAMES % 2 == 1;
}

Shot::Band BandOf(const Renderer& renderer) {
    if (renderer.material.Style().mask == MaskRole::SHAPE) return Shot::Band::MASK_SHAPES;
    return renderer.sortingLayer.IsOverlay() ? Shot::Band::OVERLAY : Shot::Band::SCENE;
}

}  // namespace

void Shot::Gather(const Camera* camera) {
    // Set first, because `WorldView` reads it below.
    m_Camera = camera;
    m_Entries.clear();
    const Rect visible = camera ? WorldView(camera->SizeInPixels()).Visible() : Rect{};
    for (const Renderer* renderer : Renderer::Running()) {
        const GroupEffect groups = renderer->EffectOfGroups();
        // A renderer on a screen needs that screen's camera, and two null pointers match when
        // there is no camera. One in the world needs a camera and must overlap its view.
        const bool isSeen =
            groups.screenArea ? groups.screenCamera == camera : camera && renderer->Bounds().Overlaps(visible);
        if (isSeen && groups.alpha > 0 && !IsFlickeredOff(renderer->material)) Add(*renderer, groups);
    }
    std::ranges::sort(m_Entries, {}, &Entry::rank);
    // Needs the sorted order, and comes before the mask test so that dropped renderers do not
    // count there.
    DropHidden();
    m_UsesMasks = std::ranges::any_of(
        m_Entries, [](const Entry& entry) { return entry.renderer->material.Style().mask == MaskRole::INSIDE; });
}

void Shot::DropHidden() {
    const auto hides = [](const Entry& entry) {
        return entry.groups.screenArea && entry.groups.alpha >= 1 && entry.renderer->HidesScreen();
    };
    const auto last = std::ranges::find_if(m_Entries.rbegin(), m_Entries.rend(), hides);
    if (last == m_Entries.rend()) return;
    // `last.base()` is one past the renderer found, so the step back keeps it: if entry 3 hides
    // the screen, entries 0 to 2 go.
    m_Entries.erase(m_Entries.begin(), std::prev(last.base()));
}

void Shot::Add(const Renderer& renderer, const GroupEffect& groups) {
    // A greater depth sorts further back. The instance id settles ties, since neither the sort nor
    // the running list keeps a fixed order.
    const std::tuple rank(renderer.sortingLayer.Index(), renderer.sortingOrder, -renderer.Owner().Depth(),
                          renderer.InstanceId());
    m_Entries.push_back({&renderer, groups, BandOf(renderer), rank});
}

View Shot::WorldView(PixelSize target) const {
    return {m_Camera->Position(), m_Camera->ViewSize(), m_Camera->Owner().Rotation(), target};
}

void Shot::Draw(Band band, PixelSize target, DrawList& list) const {
    const View world = m_Camera ? WorldView(target) : View();
    for (const Entry& entry : m_Entries) {
        if (entry.band != band) continue;
        // The batch keeps a reference to this view, so the view must live as long as the batch.
        const View view = entry.groups.screenArea ? View(Vec2::ZERO, *entry.groups.screenArea, 0, target) : world;
        QuadBatch batch(list, view, entry.renderer->material, entry.groups.alpha);
        entry.renderer->Draw(batch);
    }
}

}  // namespace skarvel
