#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class AnimUpdater;

/// Spikes kill by their layer alone. This lets their room make one glint now and then.
class Spike : public Component {
public:
    static void Describe(Schema<Spike>& schema);

    void Shine();

private:
    Ref<AnimUpdater> m_Anim;
};

}  // namespace skarvel
