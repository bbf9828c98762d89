/*
 * Plays a creak when a hinge reverses its swing far enough from angle zero.
 */
#include "objects/hanging/hinge_creak.h"

#include <cmath>
#include <utility>

#include "core/sound/local_sound.h"
#include "engine/physics/hinge.h"
#include "engine/scene/schema.h"

namespace skarvel {

void HingeCreak::Describe(Schema<HingeCreak>& schema) {
    schema.Field("m_Joint", &HingeCreak::m_Joint)
        .Field("m_Sound", &HingeCreak::m_Sound)
        .Field("m_QuietDegrees", &HingeCreak::m_QuietDegrees);
}

void HingeCreak::OnStep() {
    const float degrees = m_Joint->Angle();
    const float turn = degrees - std::exchange(m_LastDegrees, degrees);
    // Opposite signs give a negative product: 3 degrees and then -2 make -6.
    const bool turnsBack = turn * std::exchange(m_LastTurnDegrees, turn) < 0;
    // The remainder folds whole turns away, so 350 degrees counts as 10.
    if (turnsBack && std::abs(std::remainder(degrees, 360.0f)) > m_QuietDegrees) m_Sound->PlayCurrentSound();
}

}  // namespace skarvel
