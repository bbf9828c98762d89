#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace skarvel {

/// Covers its canvas on "TransitionIN" and uncovers it on "TransitionOUT": a wave runs across the screen, and where
/// it passes the cells of a grid swell shut or shrink away. It runs on real time, and not as a tween, because it has
/// to work while the game is paused and when a level jump kills every tween.
class ScreenWipe : public Renderer {
public:
    static void Describe(Schema<ScreenWipe>& schema);

    void Cover();
    void Uncover();
    /// From 0 for a clear screen to 1 for a covered one.
    float Coverage() const { return m_Coverage; }

private:
    void OnEnable() override;
    void OnFrame() override;
    Rect Bounds() const override;
    void Draw(QuadBatch& batch) const override;
    bool HidesScreen() const override;

    void HeadFor(float goal);
    /// `along` tells how far across the screen the cell is, from 0 to 1.
    Sprite CellAt(float along) const;

    std::vector<Sprite> m_Cells;  ///< From the smallest to the one that fills its cell.
    float m_Seconds = 0.45f;
    float m_Coverage = 1;

    float m_Goal = 1;
    bool m_FromRight = false;
};

}  // namespace skarvel
