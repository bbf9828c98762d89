#pragma once

#include "core/sound/sound_manager.h"

namespace skarvel {

/// How many effect channels are playing a clip whose name begins with `tag`, as the names of its variants do.
inline int CountPlaying(std::string_view tag) {
    int count = 0;
    for (const AudioSource* source : SoundManager::Instance()->m_SoundSources)
        count += source->IsPlaying() && source->Clip().Name().starts_with(tag);
    return count;
}

}  // namespace skarvel
