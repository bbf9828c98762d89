#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class Animator;
class ParticleSystem;

/// A valve on the last boss's body that bursts with a hit on its head.
class BossFountain : public Component {
public:
    static void Describe(Schema<BossFountain>& schema);

    void Play();
    void Reset();

private:
    Ref<ParticleSystem> m_Particles;
    Ref<Animator> m_Anim;
};

}  // namespace skarvel
