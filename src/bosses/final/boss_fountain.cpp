/*
 * Keeps a particle system and an animator in step: Play starts the particles along with the
 * opening animation, and Reset stops them and returns to idle. Neither reference is checked, so
 * data must bind both.
 */
#include "bosses/final/boss_fountain.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

const AnimatorState IDLE_ANIM{"Base Layer.Idle"};
const AnimatorState OPEN_ANIM{"Base Layer.Open"};

}  // namespace

void BossFountain::Describe(Schema<BossFountain>& schema) {
    schema.Field("m_Particles", &BossFountain::m_Particles).Field("m_Anim", &BossFountain::m_Anim);
}

void BossFountain::Play() {
    m_Particles->Play();
    m_Anim->Play(OPEN_ANIM);
}

void BossFountain::Reset() {
    m_Particles->Stop();
    m_Anim->Play(IDLE_ANIM);
}

}  // namespace skarvel
