/*
 * Lets a sound through to the SoundManager only if its object is active and in sight, and sets the
 * volume by the distance to the hero. Enabling, bound events and PlayLocalSound all end in
 * PlaySound, where these checks are made.
 */
#include "core/sound/local_sound.h"

#include <algorithm>

#include "core/sound/sight.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/missing.h"
#include "levels/flow/level_start.h"
#include "player/player.h"

namespace skarvel {

void LocalSound::Describe(Schema<LocalSound>& schema) {
    schema.Field("m_PlayOnEnable", &LocalSound::m_PlayOnEnable)
        .Field("m_RawCam", &LocalSound::m_RawCam)
        .Field("m_SoundTag", &LocalSound::m_SoundTag)
        .Field("m_Pitched", &LocalSound::m_Pitched)
        .Field("m_Distant", &LocalSound::m_Distant)
        .MethodWith("PlaySound", &LocalSound::PlayBoundSound)
        .Method("PlayCurrentSound", &LocalSound::PlayCurrentSound);
}

// Up to 60 away the result is held at 1; at 170 it is 1 - 110 / 220 = 0.5, and from 280 on it is
// 0.
float LocalSound::GetDistVolume(Vec2 point) {
    return std::clamp(1 - (Distance(Player::LastPosition(), point) - MIN_DIST) / MAX_DIST, 0.0f, 1.0f);
}

void LocalSound::PlaySound(std::string_view tag) {
    if (!Owner().IsActive() || !IsSeen()) return;
    const float volume = m_Distant ? GetDistVolume(Position()) : 1;
    if (m_Pitched) {
        SoundManager::Instance()->GlobalSoundRequestWithShift(tag, volume);
    } else {
        SoundManager::Instance()->GlobalSoundRequest(tag, volume);
    }
}

void LocalSound::PlayCurrentSound() {
    // A component may leave its tag empty and serve only callers that bring their own.
    if (!m_SoundTag.IsEmpty()) PlaySound(m_SoundTag);
}

void PlayLocalSound(const Object& place, const Component& asker, std::string_view tag) {
    if (LocalSound* sound = Found(place.Get<LocalSound>(), asker, "a LocalSound")) sound->PlaySound(tag);
}

void LocalSound::OnEnable() {
    if (m_PlayOnEnable) PlayCurrentSound();
}

// The game over silences what the rig sees, but not what m_RawCam lets through. LevelStart is
// asked only once the rig has the point on screen.
bool LocalSound::IsSeen() const {
    if (IsOnRigScreen(Position()) && !LevelStart::Instance()->m_GameOverIsDisplayed) return true;
    return m_RawCam && IsInCameraPicture(Position());
}

}  // namespace skarvel
