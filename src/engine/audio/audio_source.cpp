/*
 * Keeps the playing state of audio sources on the game's clock and lists them for the mixer.
 * Enabled sources register in a per-run list, Play gives each start a fresh serial, and
 * CollectPlaybacks reports the enabled sources whose serial is not 0.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/per_run.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

struct Sources {
    std::vector<const AudioSource*> running;
    int lastSerial = 0;
};

}  // namespace

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("priority", &AudioSource::priority)
        .Field("bypassFilter", &AudioSource::bypassFilter);
}

void AudioSource::SetClip(AudioClip clip) {
    Stop();
    m_Clip = clip;
}

void AudioSource::Play(float startSeconds) {
    if (!m_Clip) return;
    m_Playing = true;
    m_Seconds = m_StartSeconds = std::clamp(startSeconds, 0.0f, m_Clip.Seconds());
    // Seek comes through here too, so a jump counts as a new playing.
    m_Serial = ++PerRun<Sources>().lastSerial;
}

void AudioSource::Stop() {
    m_Playing = false;
    m_Seconds = 0;
    m_Serial = 0;
}

void AudioSource::Seek(float seconds) {
    if (m_Playing) Play(seconds);
}

void AudioSource::CollectPlaybacks(std::vector<Playback>& playbacks) {
    playbacks.clear();
    // A clip that has ended stays listed under its old serial, which the mixer does not start
    // again. The last item copies the source's PlaySettings part.
    for (const AudioSource* source : PerRun<Sources>().running)
        if (source->m_Serial != 0)
            playbacks.push_back({source->m_Serial, source->m_Clip, source->m_StartSeconds, *source});
}

void AudioSource::OnEnable() {
    PerRun<Sources>().running.push_back(this);
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(PerRun<Sources>().running, this);
}

void AudioSource::OnLateFrame() {
    if (!m_Playing) return;
    m_Seconds += Clock::FRAME_SECONDS * pitch;
    if (m_Seconds < m_Clip.Seconds()) return;
    m_Playing = loop;
    // Looping keeps the overshoot: 2.01 s into a 2 s clip goes on at 0.01 s.
    m_Seconds = loop ? std::fmod(m_Seconds, m_Clip.Seconds()) : 0;
}

}  // namespace skarvel
