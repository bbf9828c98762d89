/*
 * Forwards a request for a glint to the animation set in m_Anim.
 */
#include "enemies/hazards/spike.h"

#include "engine/scene/schema.h"
#include "objects/animation/anim_updater.h"

namespace skarvel {

void Spike::Describe(Schema<Spike>& schema) {
    schema.Field("m_Anim", &Spike::m_Anim);
}

void Spike::Shine() {
    m_Anim->Play();
}

}  // namespace skarvel
