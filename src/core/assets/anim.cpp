/*
 * Names the animation fields that data sets; `name` comes from the entry's key.
 */
#include "core/assets/anim.h"

#include "engine/scene/schema.h"

namespace skarvel {

void Anim::Describe(Schema<Anim>& schema) {
    schema.Field("m_Frames", &Anim::m_Frames).Field("m_FrameRate", &Anim::m_FrameRate).Field("segue", &Anim::segue);
}

}  // namespace skarvel
