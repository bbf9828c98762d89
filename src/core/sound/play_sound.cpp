/*
 * Sends its tag straight to the SoundManager with no test of sight, at a volume that may fall with
 * the distance from the hero.
 */
#include "core/sound/play_sound.h"

#include "core/sound/local_sound.h"
#include "core/sound/sound_manager.h"

namespace skarvel {

void PlaySound::Describe(Schema<PlaySound>& schema) {
    schema.Field("m_Pitched", &PlaySound::m_Pitched)
        .Field("m_SoundTag", &PlaySound::m_SoundTag)
        .Field("m_Distant", &PlaySound::m_Distant)
        .Method("Play", &PlaySound::Play);
}

void PlaySound::Play() {
    const float volume = m_Distant ? LocalSound::GetDistVolume(Position()) : 1;
    if (m_Pitched) {
        SoundManager::Instance()->GlobalSoundRequestWithShift(m_SoundTag, volume);
    } else {
        // Neither branch refuses a tag for having just been played; only a repeat of the very same
        // clip is dropped, in StartEffect.
        SoundManager::Instance()->PlayRandomSound(m_SoundTag, volume);
    }
}

}  // namespace skarvel
