/*
 * Runs the music channels: starting, stopping and fading tracks, and moving the low-pass filter
 * over them. Each track pairs an audio source with two flags: m_IsPlaying decides whether a fade
 * to silence applies, and m_Fading marks a running tween. Starting a new clip, stopping and fading
 * all cancel the track's earlier fade first, so that two tweens don't drive one volume. Volumes
 * are capped by the master volume wherever they are set.
 */
#include <algorithm>

#include "core/sound/sound_manager.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/tween/tweens.h"

namespace skarvel {
namespace {

// A clip started at or below this volume runs but does not count as playing, so a later fade to 0
// passes it by. A fade to a higher target marks it as playing again.
constexpr float AUDIBLE_VOLUME = 0.001f;
constexpr float CLEAR_CUTOFF_HZ = 9000;
constexpr float DEBUG_FADE_SECONDS = 1;

void CancelFade(SoundManager::MusicTrack& track) {
    Tweens::Kill(*track.m_Source);
    track.m_Fading = false;
}

}  // namespace

bool SoundManager::PlayMusic(AudioClip clip, int channel, float volume, float startTime, bool restartTrack) {
    MusicTrack& track = m_MusicTracks.at(channel);
    AudioSource& source = *track.m_Source;
    // This and the seek below happen before the clip is compared, so a call with the current clip
    // still changes its volume or rewinds it, although it returns false.
    source.volume = std::min(volume, m_MasterMusicVolume);
    if (restartTrack) source.Seek(0);
    if (!clip || clip == source.Clip()) return false;

    CancelFade(track);
    track.m_IsPlaying = source.volume > AUDIBLE_VOLUME;
    source.SetClip(clip);
    source.loop = true;
    source.Play(startTime);
    return true;
}

bool SoundManager::PlayMusic(std::string_view name, int channel, float volume, float startTime, bool restartTrack) {
    return PlayMusic(FetchMusic(name), channel, volume, startTime, restartTrack);
}

void SoundManager::StopMusic() {
    for (int channel = 0; HasTrack(channel); ++channel) StopMusic(channel);
}

void SoundManager::StopMusic(int channel) {
    if (!m_MusicEnabled || !HasTrack(channel)) return;
    MusicTrack& track = m_MusicTracks[channel];
    CancelFade(track);
    track.m_Source->volume = 0;
    track.m_IsPlaying = false;
}

void SoundManager::WipeChannels() {
    // Without a clip, the next PlayMusic can't take its own clip for the one already set, so it
    // starts afresh.
    for (const MusicTrack& track : m_MusicTracks) track.m_Source->SetClip({});
}

void SoundManager::TweenMusicVolume(int channel, float target, float duration, bool stopAt0) {
    if (!HasTrack(channel)) return;
    MusicTrack& track = m_MusicTracks[channel];
    if (target > 0) track.m_IsPlaying = true;
    if (!track.m_IsPlaying) return;

    CancelFade(track);
    track.m_Fading = true;
    // Without stopAt0 the track still counts as playing at volume 0.
    const bool endsSilent = target == 0 && stopAt0;
    // The pause menu can change the master volume while a fade stands still.
    float& volume = track.m_Source->volume;
    Animate(*track.m_Source)
        .Value(volume, std::min(target, m_MasterMusicVolume), duration)
        .OnUpdate([this, &volume] { volume = std::min(volume, m_MasterMusicVolume); })
        .OnComplete([this, &track, target, endsSilent] {
            // The cap is worked out again, as the tween's end was fixed at the start. With target
            // 0.8 and master 0.5 the tween heads for 0.5; if the master has since risen to 1, the
            // track ends at 0.8.
            track.m_Source->volume = std::min(target, m_MasterMusicVolume);
            track.m_Fading = false;
            if (endsSilent) track.m_IsPlaying = false;
        });
}

void SoundManager::TweenAllMusic(float target, float duration, bool stopAt0) {
    TweenMusicVolume(THEME_CHANNEL, target, duration, stopAt0);
    TweenMusicVolume(ADDED_CHANNEL, target, duration, stopAt0);
}

void SoundManager::DEBUG_FadeUpTrack2() {
    TweenMusicVolume(ADDED_CHANNEL, 1, DEBUG_FADE_SECONDS, false);
}

void SoundManager::DEBUG_FadeDownTrack2() {
    TweenMusicVolume(ADDED_CHANNEL, 0, DEBUG_FADE_SECONDS, false);
}

void SoundManager::TweenLowPass(float targetHz, float duration) {
    const Ref<LowPassFilter> filter = LowPassFilter::Current();
    if (!m_MusicEnabled || !filter) return;
    if (duration > 0) {
        Animate(*filter).Value(filter->cutoffHz, targetHz, duration).Unscaled();
        return;
    }
    filter->cutoffHz = targetHz;
    for (const MusicTrack& track : m_MusicTracks) track.m_Source->bypassFilter = false;
}

void SoundManager::ResetFilters() {
    if (const Ref<LowPassFilter> filter = LowPassFilter::Current()) filter->cutoffHz = CLEAR_CUTOFF_HZ;
}

}  // namespace skarvel
