/*
 * Draws a grid of cells that shut or open in a slanting wave. Cover and Uncover only set a goal,
 * towards which OnFrame moves m_Coverage at a steady rate. Draw turns the coverage into a stage
 * for each cell by its place along the wave, and CellAt picks the sprite for that stage.
 */
#include "player/camera/screen_wipe.h"

#include "core/bus/messenger.h"
#include "engine/base/clock.h"
#include "engine/render/atlas/atlas.h"
#include "engine/render/quad_batch.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

/// The share of the screen over which cells go from open to shut.
constexpr float WAVE_WIDTH = 0.6f;
constexpr Vec2 WAVE_DIRECTION{1, -0.5f};

}  // namespace

void ScreenWipe::Describe(Schema<ScreenWipe>& schema) {
    Renderer::Describe(schema);
    schema.Field("m_Cells", &ScreenWipe::m_Cells)
        .Field("m_Seconds", &ScreenWipe::m_Seconds)
        .Field("m_Coverage", &ScreenWipe::m_Coverage)
        .Method("Cover", &ScreenWipe::Cover)
        .Method("Uncover", &ScreenWipe::Uncover);
}

void ScreenWipe::OnEnable() {
    Renderer::OnEnable();
    // The wipe rests at its starting coverage until a message or a call gives it another goal.
    m_Goal = m_Coverage;
    Listen<"TransitionIN">(this, &ScreenWipe::Cover);
    Listen<"TransitionOUT">(this, &ScreenWipe::Uncover);
}

void ScreenWipe::Cover() {
    HeadFor(1);
}

void ScreenWipe::Uncover() {
    HeadFor(0);
}

// Falling coverage alone would run the wave backwards. m_FromRight mirrors the cells for
// uncovering, so those that shut first also open first.
void ScreenWipe::HeadFor(float goal) {
    // The wave always travels the same way, unless it has to turn back half way.
    if (m_Coverage == 0 || m_Coverage == 1) m_FromRight = goal == 0;
    m_Goal = goal;
}

void ScreenWipe::OnFrame() {
    const float step = Clock::FRAME_SECONDS / m_Seconds;
    // The clamp lands exactly on the goal, which the comparisons with 0 and 1 elsewhere in this
    // class rely on. A full wipe takes m_Seconds.
    m_Coverage = Clamp(m_Goal, m_Coverage - step, m_Coverage + step);
}

Rect ScreenWipe::Bounds() const {
    return Rect::Around(Vec2::ZERO, EffectOfGroups().screenArea.value_or(Vec2::ZERO));
}

bool ScreenWipe::HidesScreen() const {
    return m_Coverage == 1 && !m_Cells.empty() && color.a >= 1 && m_Cells.back().Info().opaque;
}

Sprite ScreenWipe::CellAt(float along) const {
    // The front runs on to 1.6, so that the last cell, at 1, is fully shut at full coverage. At
    // coverage 0.5 the front is at 0.8; a cell at 0.5 is then half shut and, of four sprites,
    // shows the second.
    const float front = m_Coverage * (1 + WAVE_WIDTH);
    const float shut = Clamp01((front - (m_FromRight ? 1 - along : along)) / WAVE_WIDTH);
    const auto stage = static_cast<std::size_t>(std::ceil(shut * m_Cells.size()));
    return stage == 0 ? Sprite() : m_Cells[stage - 1];
}

void ScreenWipe::Draw(QuadBatch& batch) const {
    if (m_Coverage == 0 || m_Cells.empty()) return;
    const Rect screen = batch.VisibleIn({});
    if (m_Coverage == 1) return batch.Add(m_Cells.back(), CornersOf(screen), {color, color, color, color});

    const Vec2 cell = m_Cells.back().Size();
    const int columns = static_cast<int>(std::ceil(screen.max.x / cell.x));
    const int rows = static_cast<int>(std::ceil(screen.max.y / cell.y));
    // The greatest value that a cell's centre can give, at one corner of the grid. With 160 and 90
    // for the grid's half sizes it is 160 + 45 = 205, and the opposite corner gives -205, so the
    // formula below maps the grid to 0 to 1.
    const float reach = Dot({columns * cell.x, -rows * cell.y}, WAVE_DIRECTION);
    for (int row = -rows; row <= rows; ++row) {
        for (int column = -columns; column <= columns; ++column) {
            const Vec2 center{column * cell.x, row * cell.y};
            batch.Add(CellAt((Dot(center, WAVE_DIRECTION) / reach + 1) / 2), {center}, color);
        }
    }
}

}  // namespace skarvel
