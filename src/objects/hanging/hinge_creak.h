#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class Hinge;
class LocalSound;

/// Plays a sound each time a hinge turns back from a wide swing.
class HingeCreak : public Component {
public:
    static void Describe(Schema<HingeCreak>& schema);

private:
    void OnStep() override;

    Ref<Hinge> m_Joint;
    Ref<LocalSound> m_Sound;
    float m_QuietDegrees = 0;  ///< To either side of its rest, within which it swings in silence.

    float m_LastDegrees = 0;
    float m_LastTurnDegrees = 0;  ///< How far it moved in the step before, with its sign.
};

}  // namespace skarvel
