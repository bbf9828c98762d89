#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/managers/singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"

namespace skarvel {

/// Plays every effect and all music. Most of the game asks through the bus: "PlaySound" or "PlaySoundPitched" with a
/// tag. Tags and their clips are what the bake made of `assets/sounds` and `assets/music`.
///
/// Volumes run from 0 to 1. A pitch shift is added to the normal pitch of 1. `duckMusic` does not change the music.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr int THEME_CHANNEL = 0;
    static constexpr int ADDED_CHANNEL = 1;

    struct AudioItem {
        std::string m_Tag;
        std::vector<AudioClip> m_Clips;
    };

    struct MusicTrack {
        bool m_Fading = false;
        bool m_IsPlaying = false;  ///< Counts as audible. A silent track runs on, so a layer stays in step.
        Ref<AudioSource> m_Source;
    };

    static void Describe(Schema<SoundManager>& schema);

    // Effects. A clip asked for again within `m_SfxFrameDelay` frames plays once.
    /// A random clip of the tag, unless the same tag was only just played.
    void GlobalSoundRequest(std::string_view tag, float volume);
    /// A random clip of the tag at a random pitch.
    void GlobalSoundRequestWithShift(std::string_view tag, float volume);
    /// The tag's first clip.
    void PlaySound(std::string_view tag, float volume = 1, bool loop = false, float duckMusic = 1);
    void PlaySound(std::string_view tag, float pitchShift, float volume, bool loop, float duckMusic);
    void PlaySound(AudioClip clip, float pitchShift, float volume, bool loop, float duckMusic, int priority);
    void PlayRandomSound(std::string_view tag, float volume = 1, bool loop = false, float duckMusic = 1);
    void PlayRandomSound(std::string_view tag, float pitchShift, float volume, bool loop, float duckMusic);
    /// Only when the position is within the main camera's height and, with `checkX`, its width.
    void PlaySoundInRange(std::string_view tag, Vec2 position, float volume, bool loop, float duckMusic, bool checkX);
    void PlayDelayedSound(std::string_view tag, float delay, float volume, bool loop, float duckMusic);
    /// With `maxCount` (above 0) holders already, the caller only joins them and nothing new plays.
    void PlaySoundLooped(std::string_view tag, int maxCount);
    void PlaySoundLooped(std::string_view tag, float stopTime, float volume);

    /// Lets go of a loop by its clip's name. When no holder is left it stops one channel that plays it, or all.
    void StopSound(std::string_view name, bool stopAll);
    void StopSound(AudioClip clip);
    void StopSound(int channel);
    /// Whether some effect channel is looping the clip.
    bool IsLooping(AudioClip clip) const;
    void StopAllSounds();
    void FadeOutAllSounds();
    void CancelSoundFade();

    /// Each gives no clip for an unknown name, but only the first logs it.
    AudioClip FetchSound(std::string_view tag) const;
    AudioClip FetchRandomSound(std::string_view tag) const;
    AudioClip FetchMusic(std::string_view name) const;

    // Code names a sound, a piece of music or a loop's clip through a constant of `core/sound/sounds.h`, never as text,
    // so that a misspelt one stops the game as it starts rather than playing nothing.
    template <class... Rest>
    void GlobalSoundRequest(const char*, Rest...) = delete;
    template <class... Rest>
    void GlobalSoundRequestWithShift(const char*, Rest...) = delete;
    template <class... Rest>
    void PlaySound(const char*, Rest...) = delete;
    template <class... Rest>
    void PlayRandomSound(const char*, Rest...) = delete;
    template <class... Rest>
    void PlaySoundInRange(const char*, Rest...) = delete;
    template <class... Rest>
    void PlayDelayedSound(const char*, Rest...) = delete;
    template <class... Rest>
    void PlaySoundLooped(const char*, Rest...) = delete;
    template <class... Rest>
    void StopSound(const char*, Rest...) = delete;
    template <class... Rest>
    bool PlayMusic(const char*, Rest...) = delete;
    AudioClip FetchSound(const char*) const = delete;
    AudioClip FetchRandomSound(const char*) const = delete;
    AudioClip FetchMusic(const char*) const = delete;

    // Music. No volume ever exceeds the player's music volume.
    /// True when the clip was started. A track that already holds it plays on, at the new volume.
    bool PlayMusic(AudioClip clip, int channel, float volume, float startTime = 0, bool restartTrack = false);
    bool PlayMusic(std::string_view name, int channel, float volume, float startTime = 0, bool restartTrack = false);
    /// Silences; the clips are kept and run on.
    void StopMusic();
    void StopMusic(int channel);
    /// Stops all music and forgets its clips.
    void WipeChannels();
    void ResumeMusic() {}
    /// With `stopAt0`, a track that has faded to 0 no longer counts as audible.
    void TweenMusicVolume(int channel, float target, float duration, bool stopAt0);
    void TweenAllMusic(float target, float duration, bool stopAt0);
    const std::vector<MusicTrack>& MusicTracks() const { return m_MusicTracks; }

    /// Moves the cut-off of the main camera's filter, in real time.
    void TweenLowPass(float targetHz, float duration);
    void ResetFilters();

    void toggleMusic();
    void toggleSound();
    void DEBUG_FadeUpTrack2();
    void DEBUG_FadeDownTrack2();

    /// The clip of the last effect that was played.
    AudioClip m_LastSoundPlayed;
    bool m_LogSounds = false;
    float m_DefaultPitchShift = 2;  ///< The largest random shift.
    int m_SfxFrameDelay = 2;
    int m_ChannelCount = 12;
    Ref<Object> m_ChannelsObject;  ///< Gets the effect channels; the audio sources of the own object play the music.
    std::vector<Ref<AudioSource>> m_SoundSources;

private:
    static constexpr float m_SfxVolumeAdjustValue = 0.85f;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void CreateChannels();
    void LoadPreferences();
    void OnPlaySound(const std::string& tag) { GlobalSoundRequest(tag, 1); }
    void OnPlaySoundPitched(const std::string& tag) { GlobalSoundRequestWithShift(tag, 1); }
    void OnMusicVolume(int step);
    void OnSfxVolume(int step);

    /// The channel that the clip now plays on, or `NO_CHANNEL`.
    int StartEffect(AudioClip clip, const PlaySettings& wanted);
    int FindChannel() const;
    int& LoopCount(std::string_view name);
    int LowerLoopCount(std::string_view name);
    Routine ResetPitchAfter(float seconds, int channel);
    Routine StopAfter(float seconds, int channel);
    Routine PlayAfter(float seconds, std::string tag, float volume, bool loop);

    bool HasTrack(int channel) const { return channel >= 0 && channel < std::ssize(m_MusicTracks); }

    std::vector<AudioItem> m_SoundItems;
    std::vector<AudioItem> m_MusicItems;
    std::vector<MusicTrack> m_MusicTracks;
    NameMap<int>
        m_PlayingSounds;  ///< By name: the plays begun within the clip's length, plus a loop's further holders.
    std::string m_LastSoundPlayedName;
    int m_LastSoundTimer = 0;  ///< Frames since the last play.
    int m_LastSoundNameTimer = 0;
    int m_IndexSound = 0;  ///< The channel of the last play.
    int m_MusicEnabled = 1;
    int m_SfxEnabled = 1;
    float m_MasterMusicVolume = 1;
    float m_MasterSFXVolume = 1;
};

}  // namespace skarvel
