#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class Animator;

/// Lets the hero's idle clip loop without its lead-in.
class PlayerIdleLoop : public Component {
public:
    static void Describe(Schema<PlayerIdleLoop>& schema);

    void LoopIdle();

private:
    Ref<Animator> m_Anim;
};

}  // namespace skarvel
