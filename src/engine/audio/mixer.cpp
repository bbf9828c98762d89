/*
 * Mixes the playbacks of the audio sources into the device's buffer. FollowScene matches voices to
 * playbacks by serial on the game's thread, and Render sums the voices on the device's thread; the
 * mutex keeps either from seeing the other's half-done work. Voices that bypass the filter are
 * added after it, and the limiter comes last, over the whole sum.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/audio/low_pass_filter.h"

namespace skarvel {
namespace {

constexpr float LOWEST_CUTOFF_HZ = 10;
constexpr float KNEE = 0.75f;
/// An inaudible offset that keeps the filter's state from dying away into denormal numbers, which are slow.
constexpr StereoFrame DENORMAL_GUARD{1e-18f, 1e-18f};

/// A chain of explosions adds up beyond full scale; bending the peaks sounds far better than cutting them off.
float Limit(float sample) {
    // Up to 0.75 a sample passes unchanged. Above that it nears 1 without exceeding it: 1.0 comes
    // out at about 0.94.
    const float excess = std::abs(sample) - KNEE;
    return excess <= 0 ? sample : std::copysign(KNEE + (1 - KNEE) * std::tanh(excess / (1 - KNEE)), sample);
}

}  // namespace

Mixer::Mixer() : m_CutoffHz(LowPassFilter::OPEN_HZ) {
    m_Voices.reserve(MAX_VOICES);
}

void Mixer::FollowScene() {
    AudioSource::CollectPlaybacks(m_Playbacks);
    const Ref<LowPassFilter> filter = LowPassFilter::Current();

    const std::lock_guard lock(m_Mutex);
    m_CutoffHz = filter ? filter->cutoffHz : LowPassFilter::OPEN_HZ;
    // Finished voices go first, which frees their places for the clips started below.
    std::erase_if(m_Voices, [](const Voice& voice) { return voice.IsFinished(); });
    for (Voice& voice : m_Voices) AdjustOrRelease(voice);

    // Sources are listed in the order they were enabled, not started. With 3 known and the new
    // serials 5 and 4, comparing with the moving maximum would lose 4.
    const int knownSerial = m_NewestSerial;
    for (const Playback& playback : m_Playbacks) {
        if (playback.serial > knownSerial) StartVoice(playback);
        m_NewestSerial = std::max(m_NewestSerial, playback.serial);
    }
}

void Mixer::Render(std::span<StereoFrame> out) {
    std::ranges::fill(out, StereoFrame{});
    const std::lock_guard lock(m_Mutex);
    AddVoices(out, false);
    if (m_CutoffHz < LowPassFilter::OPEN_HZ) Muffle(out);
    AddVoices(out, true);
    for (StereoFrame& frame : out) frame = {Limit(frame.left), Limit(frame.right)};
}

void Mixer::AdjustOrRelease(Voice& voice) const {
    const auto playback = std::ranges::find(m_Playbacks, voice.Serial(), &Playback::serial);
    if (playback != m_Playbacks.end()) {
        voice.Adjust(playback->settings);
    } else {
        voice.Release();
    }
}

void Mixer::StartVoice(const Playback& playback) {
    if (m_Voices.size() == MAX_VOICES) {
        const auto least =
            std::ranges::max_element(m_Voices, {}, [](Voice& voice) { return voice.Settings().priority; });
        // An equal priority still lets the new clip in, in place of the oldest voice with that
        // number. A refused clip is not tried again, as its serial counts as known from then on.
        if (least->Settings().priority < playback.settings.priority) return;
        m_Voices.erase(least);
    }
    m_Voices.emplace_back(playback);
}

void Mixer::AddVoices(std::span<StereoFrame> out, bool bypassing) {
    for (Voice& voice : m_Voices)
        if (!voice.IsFinished() && voice.Settings().bypassFilter == bypassing) voice.AddTo(out);
}

/// A two-pole Butterworth filter in state-variable form, which stays calm when its cut-off jumps.
void Mixer::Muffle(std::span<StereoFrame> out) {
    // The cut-off is kept above 0 and is below half the sample rate here, so the tangent stays
    // positive and finite. At 11025 Hz the step is 1.
    const float step = std::tan(std::numbers::pi_v<float> * std::max(m_CutoffHz, LOWEST_CUTOFF_HZ) / SAMPLE_RATE_HZ);
    const float scale = 1 / (1 + step * (step + std::numbers::sqrt2_v<float>));
    for (StereoFrame& frame : out) {
        const StereoFrame band = (m_BandState + (frame + DENORMAL_GUARD - m_LowState) * step) * scale;
        frame = m_LowState + band * step;
        m_BandState = band * 2 - m_BandState;
        m_LowState = frame * 2 - m_LowState;
    }
}

}  // namespace skarvel
