#pragma once

#include "engine/anim/animator.h"

namespace skarvel {

/// Shows the key cards that the hero holds, and a swipe when it has used some.
class KeyCardUI : public Component {
public:
    static void Describe(Schema<KeyCardUI>& schema);

private:
    void OnCreate() override { m_Anim = Get<Animator>(); }
    void OnEnable() override;

    void UpdateItemCount() { Start(Refresh()); }
    Routine Refresh();

    Ref<Animator> m_SwipeAnim;

    Ref<Animator> m_Anim;
    int m_OldCount = 0;
};

}  // namespace skarvel
