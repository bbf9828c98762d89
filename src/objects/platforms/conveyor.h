#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skarvel {

class Body;

/// A belt that pushes every body on it sideways, once per physics step.
class Conveyor : public Component {
public:
    static void Describe(Schema<Conveyor>& schema);

    void PauseMovement() { m_Paused = true; }
    void ResumeMovement() { m_Paused = false; }

    Vec2 m_Center;  ///< Of the belt's box, from the tile's position. Tile merging moves it.
    Vec2 m_Size;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnStep() override;

    LayerMask m_AffectedLayers;
    float m_Speed = 0;  ///< Units a second; negative is to the left.
    bool m_Paused = false;
    std::vector<Body*> m_CollidingBodies;  ///< Only within a step.
};

}  // namespace skarvel
