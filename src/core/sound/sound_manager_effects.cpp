/*
 * Plays effects on a fixed set of channels. The many ways to ask narrow down to StartEffect: a tag
 * becomes its first or a random clip, and StartEffect refuses it or picks a channel, sets it up
 * and plays. Each play raises a count under the clip's name, which a routine lowers again after
 * the clip's length. Stopping by name goes through that count, while stopping by clip or channel
 * acts at once.
 */
#include <algorithm>
#include <cmath>

#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace skarvel {
namespace {

constexpr int NO_CHANNEL = -1;
constexpr float FADE_OUT_SECONDS = 0.5f;

}  // namespace

// The tag is compared before a clip is drawn, because two random clips of one tag would pass as
// different in StartEffect. Only the last tag is remembered, so A, B, A within the delay lets the
// second A through.
void SoundManager::GlobalSoundRequest(std::string_view tag, float volume) {
    if (tag == m_LastSoundPlayedName && m_LastSoundNameTimer < m_SfxFrameDelay) return;
    m_LastSoundPlayedName = tag;
    PlayRandomSound(tag, volume);
}

// The shift is never negative: with the default of 2, the pitch lies between 1 and 3.
void SoundManager::GlobalSoundRequestWithShift(std::string_view tag, float volume) {
    const float pitchShift = Random::Range(0, m_DefaultPitchShift);
    PlayRandomSound(tag, pitchShift, volume, false, 1);
}

void SoundManager::PlaySound(std::string_view tag, float volume, bool loop, float duckMusic) {
    // Mind the order of arguments: the number after the tag is the volume in the short form, but
    // the pitch shift in the long one.
    PlaySound(tag, 0, volume, loop, duckMusic);
}

void SoundManager::PlaySound(std::string_view tag, float pitchShift, float volume, bool loop, float duckMusic) {
    PlaySound(FetchSound(tag), pitchShift, volume, loop, duckMusic, PlaySettings::NORMAL_PRIORITY);
}

// The value for ducking the music is passed down through the overloads and dropped here.
void SoundManager::PlaySound(AudioClip clip, float pitchShift, float volume, bool loop, float, int priority) {
    StartEffect(clip, {.volume = volume, .pitch = 1 + pitchShift, .loop = loop, .priority = priority});
}

void SoundManager::PlayRandomSound(std::string_view tag, float volume, bool loop, float duckMusic) {
    PlayRandomSound(tag, 0, volume, loop, duckMusic);
}

void SoundManager::PlayRandomSound(std::string_view tag, float pitchShift, float volume, bool loop, float duckMusic) {
    PlaySound(FetchRandomSound(tag), pitchShift, volume, loop, duckMusic, PlaySettings::NORMAL_PRIORITY);
}

void SoundManager::PlaySoundInRange(std::string_view tag, Vec2 position, float volume, bool loop, float duckMusic,
                                    bool checkX) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec2 offset = position - camera->Position();
    const Vec2 reach = camera->ViewSize() / 2;
    // Offsets are measured from the middle of the view. A view 180 high reaches 90 each way, and a
    // sound at exactly 90 is not played. Without checkX, any distance sideways will do.
    if (std::abs(offset.y) < reach.y && (!checkX || std::abs(offset.x) < reach.x))
        PlaySound(tag, volume, loop, duckMusic);
}

void SoundManager::PlayDelayedSound(std::string_view tag, float delay, float volume, bool loop, float) {
    // The tag is copied into a string of its own, since the caller's text may be gone when the
    // wait ends.
    Start(PlayAfter(delay, std::string(tag), volume, loop));
}

void SoundManager::PlaySoundLooped(std::string_view tag, int maxCount) {
    // With a maxCount of 2 and a count of 2, the caller only raises it to 3; at 0 or 1 a new loop
    // is started.
    if (maxCount > 0 && LoopCount(tag) >= maxCount) {
        ++LoopCount(tag);
    } else {
        PlaySound(tag, 1, true);
    }
}

void SoundManager::PlaySoundLooped(std::string_view tag, float stopTime, float volume) {
    const int channel = StartEffect(FetchSound(tag), {.volume = volume, .loop = true});
    // A refused play has no channel, so there is nothing to stop later.
    if (channel != NO_CHANNEL) Start(StopAfter(stopTime, channel));
}

void SoundManager::StopSound(std::string_view name, bool stopAll) {
    // A count of 3 falls to 2 and the loop goes on for the rest. A count of 1 or 0 ends at 0, and
    // the channels are searched.
    if (LowerLoopCount(name) > 0) return;
    for (AudioSource* source : m_SoundSources) {
        if (!source->IsPlaying() || source->Clip().Name() != name) continue;
        source->SetClip({});
        source->loop = false;
        if (!stopAll) return;
    }
}

// Clears every channel that holds the clip, whatever its count says.
void SoundManager::StopSound(AudioClip clip) {
    for (AudioSource* source : m_SoundSources)
        if (source->Clip() == clip) source->SetClip({});
}

bool SoundManager::IsLooping(AudioClip clip) const {
    return std::ranges::any_of(m_SoundSources, [&clip](const AudioSource* source) {
        // A single play of the same clip is not a loop and does not count.
        return source->IsPlaying() && source->loop && source->Clip() == clip;
    });
}

void SoundManager::StopSound(int channel) {
    // A channel number out of range throws here, through at().
    m_SoundSources.at(channel)->SetClip({});
}

void SoundManager::StopAllSounds() {
    for (AudioSource* source : m_SoundSources) source->Stop();
}

void SoundManager::FadeOutAllSounds() {
    // The tween belongs to the source, which is how CancelSoundFade finds it.
    for (AudioSource* source : m_SoundSources) Animate(*source).Value(source->volume, 0, FADE_OUT_SECONDS);
}

void SoundManager::CancelSoundFade() {
    for (const AudioSource* source : m_SoundSources) Tweens::Kill(*source);
}

// All refusals come before a channel is touched, so a refused request leaves the counts, the
// timers and what is playing as they were.
int SoundManager::StartEffect(AudioClip clip, const PlaySettings& wanted) {
    const bool isRepeat = clip == m_LastSoundPlayed && m_LastSoundTimer < m_SfxFrameDelay;
    if (!m_SfxEnabled || !clip || isRepeat) return NO_CHANNEL;
    const int channel = FindChannel();
    if (channel == NO_CHANNEL) {
        Log::Warning("All sound channels full of loops! Cannot play: {}", clip.Name());
        return NO_CHANNEL;
    }

    AudioSource& source = *m_SoundSources[channel];
    // Overwrites all the play settings at once, so that no loop flag or pitch of the previous play
    // lingers. The volume is scaled afterwards: 0.5 asked for at a master volume of 0.5 gives 0.5
    // * 0.5 * 0.85 = 0.2125.
    static_cast<PlaySettings&>(source) = wanted;
    source.volume *= m_MasterSFXVolume * m_SfxVolumeAdjustValue;
    source.SetClip(clip);
    source.Play();

    ++LoopCount(clip.Name());
    Start(ResetPitchAfter(clip.Seconds(), channel));
    m_LastSoundPlayed = clip;
    m_LastSoundTimer = m_LastSoundNameTimer = 0;
    m_IndexSound = channel;
    if (m_LogSounds) Log::Info("{}", clip.Name());
    return channel;
}

// Prefers the first idle channel. If all are busy it gives up the first that is not looping,
// cutting that sound off; a playing loop is never taken.
int SoundManager::FindChannel() const {
    auto found = std::ranges::find_if(m_SoundSources, [](const AudioSource* source) { return !source->IsPlaying(); });
    if (found == m_SoundSources.end())
        found = std::ranges::find_if(m_SoundSources, [](const AudioSource* source) { return !source->loop; });
    return found == m_SoundSources.end() ? NO_CHANNEL : static_cast<int>(found - m_SoundSources.begin());
}

// Looks the name up as it is and builds a string only for a new one, which starts at 0.
int& SoundManager::LoopCount(std::string_view name) {
    const auto counted = m_PlayingSounds.find(name);
    return counted != m_PlayingSounds.end() ? counted->second : m_PlayingSounds[std::string(name)];
}

int SoundManager::LowerLoopCount(std::string_view name) {
    int& count = LoopCount(name);
    // Held at 0, so one stop too many does not eat into the count of a later play.
    return count = std::max(count - 1, 0);
}

Routine SoundManager::ResetPitchAfter(float seconds, int channel) {
    co_await Seconds(seconds);
    AudioSource& source = *m_SoundSources[channel];
    source.pitch = 1;
    // A channel cleared in the meantime has no clip, and so no name to count down.
    if (source.Clip()) LowerLoopCount(source.Clip().Name());
}

Routine SoundManager::StopAfter(float seconds, int channel) {
    co_await Seconds(seconds);
    m_SoundSources[channel]->Stop();
}

Routine SoundManager::PlayAfter(float seconds, std::string tag, float volume, bool loop) {
    co_await Seconds(seconds);
    // The request is made only after the wait, so the effects switch and the repeat check apply as
    // they stand then.
    PlaySound(tag, volume, loop);
}

}  // namespace skarvel
