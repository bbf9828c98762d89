/*
 * Counts down frame by frame to the next sound. When the clock runs out it requests the sound if
 * the place can be heard, and sets a new wait either way.
 */
#include "core/sound/ambient_sounds.h"

#include "core/sound/sight.h"
#include "core/sound/sound_request.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"

namespace skarvel {

void AmbientSounds::Describe(Schema<AmbientSounds>& schema) {
    schema.Field("m_Interval", &AmbientSounds::m_Interval)
        .Field("m_Variance", &AmbientSounds::m_Variance)
        .Field("m_Sound", &AmbientSounds::m_Sound)
        .Field("m_PlayOnLevel", &AmbientSounds::m_PlayOnLevel)
        .Field("m_PlayOnAwake", &AmbientSounds::m_PlayOnAwake)
        .Method("Play", &AmbientSounds::Play)
        .Method("Stop", &AmbientSounds::Stop)
        .Method("ResetTimer", &AmbientSounds::ResetTimer);
}

void AmbientSounds::Play() {
    m_Playing = true;
    ResetTimer();
}

// With the defaults of 6 and 1 the wait lies between 5.5 and 6.5 seconds. It also starts a
// component marked m_PlayOnAwake, so creating or enabling one needs no call to Play.
void AmbientSounds::ResetTimer() {
    m_Clock = m_Interval + Random::Spread(m_Variance / 2);
    if (m_PlayOnAwake) m_Playing = true;
}

void AmbientSounds::OnFrame() {
    if (!m_Playing) return;
    m_Clock -= Clock::Delta();
    if (m_Clock > 0) return;
    // An unheard turn is skipped, not held back until the place comes into sight.
    if (CanBeHeard()) RequestSound(m_Sound);
    ResetTimer();
}

bool AmbientSounds::CanBeHeard() const {
    return m_PlayOnLevel ? IsInRigRoom(Position()) : IsOnRigScreen(Position()) || IsInCameraPicture(Position());
}

}  // namespace skarvel
