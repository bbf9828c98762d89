#pragma once

#include "core/sound/sound_tag.h"
#include "engine/scene/component.h"

namespace skarvel {

/// Plays a random clip of its tag when an event calls it, whether its object can be seen or not.
class PlaySound : public Component {
public:
    static void Describe(Schema<PlaySound>& schema);

    void Play();

private:
    bool m_Pitched = false;
    SoundTag m_SoundTag;
    bool m_Distant = false;  ///< Quieter with its distance from the hero.
};

}  // namespace skarvel
