#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class Canvas;

/// Keeps its object at an edge or a corner of the canvas above it, however the window is resized.
class Anchor : public Component {
public:
    static void Describe(Schema<Anchor>& schema);

private:
    void OnEnable() override;
    void OnLateFrame() override;

    Vec2 m_Point;  ///< From -1 at the left and the bottom to 1 at the right and the top.
    Vec2 m_Offset;
    Ref<Canvas> m_Canvas;
};

}  // namespace skarvel
