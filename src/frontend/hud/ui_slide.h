#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"

namespace skarvel {

/// The item panel, which comes down from the top edge and goes back up after a while. It moves on real time.
class UISlide : public Component {
public:
    static void Describe(Schema<UISlide>& schema);

    /// When it is already down, its time starts again.
    void SlideIn();
    void SlideInAndHold();
    void SlideOut();

    bool IsDown() const { return m_Down; }

private:
    void OnCreate() override { SetUp(); }
    void OnFrame() override;

    void SetUp();
    void FitToView();
    void KillTweens();
    void FadeTo(float alpha, float seconds);
    Snapshot<Renderer*> Parts() const;

    // Seconds.
    float m_LoweredTime = 0;
    float m_LowerTweenLen = 0;
    float m_RaiseTweenLen = 0;
    Vec2 m_LowerTarget;
    std::vector<Ref<SpriteRenderer>> m_Images;
    std::vector<Ref<Text>> m_Texts;

    Vec2 m_StartPos;
    float m_Lift = 0;  ///< How far both of its places have been raised for a tall view.
    float m_Clock = 0;
    bool m_Down = false;
    bool m_IsSetup = false;
    bool m_Hold = false;
};

}  // namespace skarvel
