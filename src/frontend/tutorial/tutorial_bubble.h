#pragma once

#include "engine/scene/component.h"
#include "frontend/tutorial/tutorial_trigger.h"

namespace skarvel {

class Animator;
class SpriteRenderer;

/// The speech bubble that shows a hint over its parent. The animator on its own object plays the hint's picture.
class TutorialBubble : public Component {
public:
    static void Describe(Schema<TutorialBubble>& schema);

private:
    using TYPE = TutorialTrigger::TYPE;
    enum class TUTORIAL_PHASE { NONE, FADING_IN, FADING_OUT };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { CancelAppearing(); }
    void OnFrame() override;

    void FadeIn(TYPE type);
    bool IsNearestToHero() const;
    void FadeOut();
    Animator* BubbleAnimator() const;
    void OpenBubble(TYPE type);
    void PlayHint(TYPE type);
    void ShowHint(TYPE type);
    void HideHint();
    void SetHintAlpha(float alpha);
    void CancelAppearing();

    Ref<SpriteRenderer> m_TutorialRend;
    Ref<SpriteRenderer> m_TutorialMobileRend;  ///< The finger, on the phone's bubble only.
    Ref<Object> m_TutorialBubble;
    Ref<SpriteRenderer> m_TutorialBubbleRend;
    TUTORIAL_PHASE m_TutorialPhase = TUTORIAL_PHASE::FADING_OUT;
    Tween m_AppearSequence1;
    Tween m_AppearSequence2;
};

}  // namespace skarvel
