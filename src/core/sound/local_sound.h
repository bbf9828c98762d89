#pragma once

#include "core/sound/sound_tag.h"
#include "engine/scene/component.h"

namespace skarvel {

/// Plays sounds only while its object can be seen, so that nothing off screen makes a noise.
class LocalSound : public Component {
public:
    static constexpr float MIN_DIST = 60;   ///< Up to this far from the hero, a sound is at full volume.
    static constexpr float MAX_DIST = 220;  ///< Over this much more, it dies away.

    static void Describe(Schema<LocalSound>& schema);
    /// From 1 near the hero to 0 far from it.
    static float GetDistVolume(Vec2 point);

    void PlaySound(std::string_view tag);
    void PlaySound(const char* tag) = delete;  ///< Code names a sound through a constant of `core/sound/sounds.h`.
    void PlayCurrentSound();

    bool m_PlayOnEnable = false;
    bool m_RawCam = false;  ///< Also plays wherever the main camera shows it: outside rooms, and behind the game over.
    SoundTag m_SoundTag;
    bool m_Pitched = false;
    bool m_Distant = false;  ///< Quieter with its distance from the hero.

private:
    void OnEnable() override;
    void PlayBoundSound(const SoundTag& tag) { PlaySound(tag); }
    bool IsSeen() const;
};

/// Plays a sound through the LocalSound of `place`. A sound is only heard, so a place without one is logged as what
/// `asker` is missing, and the caller goes on.
void PlayLocalSound(const Object& place, const Component& asker, std::string_view tag);

}  // namespace skarvel
