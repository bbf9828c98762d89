#pragma once

#include "engine/anim/flipbook.h"
#include "engine/scene/component.h"

namespace skarvel {

class SpriteRenderer;

/// Animates one cell of a lava surface. All cells ripple and glow in step; each has bubbles of its own.
class LavaTile : public Component {
public:
    static void Describe(Schema<LavaTile>& schema);

private:
    void OnCreate() override;
    void OnStep() override;

    FrameList m_Sprites;
    FrameList m_BubbleSprites1;
    FrameList m_BubbleSprites2;
    FrameList m_BubbleSprites3;
    FrameList m_BubbleSprites4;
    FrameList m_BubbleSprites5;
    FrameList m_Lightprites;
    Ref<SpriteRenderer> m_Bubble1Sr;
    Ref<SpriteRenderer> m_Bubble2Sr;
    Ref<SpriteRenderer> m_Light1Sr;
    Ref<SpriteRenderer> m_Light2Sr;

    Ref<SpriteRenderer> m_Sr;
    const FrameList* m_BubbleSprites = nullptr;  ///< One of the five.
    // In steps.
    int m_Start1 = 0;
    int m_Start2 = 0;
    int m_Timer = 0;
};

}  // namespace skarvel
