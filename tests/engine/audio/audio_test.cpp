/*
 * Plays clips through audio sources and measures the samples that a mixer renders, with no sound
 * device in between. Two clocks run apart here: RunFrames and RunSeconds advance the game and what
 * a source believes it has played, while Hear advances only the mixer. Several tests rest on that
 * gap, letting one run ahead of the other. Peaks and differences stand in for listening: a peak of
 * 0 means silence, and a difference of 0 means identical sound.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/scene/component_type.h"
#include "support/engine_test.h"

namespace skarvel {
namespace {

using Sound = std::vector<StereoFrame>;

// Gives the first clip of the row with this tag. An unknown tag throws, so a renamed clip fails
// the test instead of passing as silence.
AudioClip Find(const std::vector<TaggedClips>& table, std::string_view tag) {
    const auto row = std::ranges::find(table, tag, &TaggedClips::tag);
    if (row == table.end()) throw std::invalid_argument("no such clip");
    return row->clips.front();
}

AudioClip Effect(std::string_view tag) {
    return Find(AudioClips::Effects(), tag);
}

float Peak(std::span<const StereoFrame> sound) {
    float peak = 0;
    for (const StereoFrame frame : sound) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return peak;
}

float LargestDifference(std::span<const StereoFrame> first, std::span<const StereoFrame> second) {
    Sound difference(first.size());
    std::ranges::transform(first, second, difference.begin(), std::minus());
    return Peak(difference);
}

class AudioTest : public EngineTest {
protected:
    static AudioSource& Play(AudioClip clip, PlaySettings settings = {}, float startSeconds = 0) {
        AudioSource& source = Object::Create("source").Add<AudioSource>();
        // Only the settings part of the source is overwritten, and before Play, so that the sound
        // starts with them.
        static_cast<PlaySettings&>(source) = settings;
        source.SetClip(clip);
        source.Play(startSeconds);
        return source;
    }

    // Lets the mixer take in what changed in the scene since the last call, then renders the next
    // stretch of sound. Successive calls join up: Hear(0.5f) followed by Hear(1) covers the time
    // from 0.5 to 1.5 seconds.
    Sound Hear(float seconds) {
        Sound sound(std::lround(seconds * SAMPLE_RATE_HZ));
        m_Mixer.FollowScene();
        m_Mixer.Render(sound);
        return sound;
    }

    Mixer m_Mixer;
};

TEST_F(AudioTest, PlayingFollowsRealTimeAndPitchEvenWhileTheGameIsPaused) {
    const AudioClip oneSecond = Effect("shellspin");
    const AudioSource& once = Play(oneSecond);
    const AudioSource& twiceAsFast = Play(oneSecond, {.pitch = 2});
    const AudioSource& looping = Play(oneSecond, {.loop = true}, 0.5f);
    Clock::SetScale(0);

    // 45 frames are 0.75 seconds. At pitch 2 the one-second clip ended after 0.5, and the loop,
    // begun at 0.5, has come to 1.25 and so wrapped to 0.25.
    RunFrames(45);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_FALSE(twiceAsFast.IsPlaying());
    EXPECT_NEAR(looping.PlayedSeconds(), 0.25f, 0.001f);
    RunFrames(16);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
}

TEST_F(AudioTest, AClipIsHeardOnceAndWholeEvenWhenTheGameHasRunAheadOfTheDevice) {
    const AudioClip clip = Effect("Explosion");
    Play(clip, {.volume = 0.5f});
    const Sound reference = Hear(1);
    EXPECT_GT(Peak(reference), 0.2f);
    EXPECT_EQ(Peak(Hear(1)), 0);

    const AudioSource& source = Play(clip, {.volume = 0.25f});
    // The source finishes in game time before the mixer has seen it at all, yet the clip must
    // still be heard in full, at half the peak because its volume is half.
    RunSeconds(1);
    ASSERT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(Peak(Hear(1)), Peak(reference) / 2);
}

TEST_F(AudioTest, PitchShortensAClip) {
    Play(Effect("shellspin"), {.pitch = 2});
    // The clip now lasts 0.5 seconds: the window from 0.45 to 0.51 still catches its end, and what
    // follows is silent.
    Hear(0.45f);
    EXPECT_GT(Peak(Hear(0.06f)), 0.01f);
    EXPECT_EQ(Peak(Hear(0.5f)), 0);
}

TEST_F(AudioTest, ALoopRepeatsToTheSampleAndFadesWhenItsSourceIsDestroyed) {
    AudioSource& source = Play(Effect("shellspin"), {.loop = true});
    Hear(0.5f);
    const Sound firstLap = Hear(1);
    EXPECT_EQ(LargestDifference(firstLap, Hear(1)), 0);

    source.Owner().Destroy();
    // A destroyed source is not cut off at once: a short remainder sounds first, and the following
    // second must be silent.
    EXPECT_GT(Peak(Hear(0.011f)), 0);
    EXPECT_EQ(Peak(Hear(1)), 0);
}

TEST_F(AudioTest, MusicStartedNearItsEndStreamsAcrossItsSeamWithoutAGap) {
    const AudioClip tune = Find(AudioClips::Music(), "Chase");
    AudioSource& fromStart = Play(tune);
    const Sound opening = Hear(1);
    fromStart.Stop();

    Play(tune, {.loop = true}, tune.Seconds() - 0.5f);
    const Sound acrossSeam = Hear(2);
    float closest = 1;
    // The tune starts over half a second into the recording, but a start time given in seconds may
    // land a frame to either side. The three nearest positions are tried and the best match
    // counts.
    for (int seam = SAMPLE_RATE_HZ / 2 - 1; seam <= SAMPLE_RATE_HZ / 2 + 1; ++seam)
        closest = std::min(closest, LargestDifference(std::span(opening).subspan(1),
                                                      std::span(acrossSeam).subspan(seam + 1, opening.size() - 1)));
    EXPECT_GT(Peak(opening), 0.1f);
    EXPECT_LT(closest, 1e-4f);
}

TEST_F(AudioTest, TheFilterRemovesTrebleKeepsBassAndCanBeBypassed) {
    // Returns the peak with the filter divided by the peak without it. The camera is destroyed
    // before returning, so that the next call measures its open peak unfiltered again.
    const auto shareLeft = [this](std::string_view tag, bool bypass) {
        Play(Effect(tag), {.volume = 0.5f, .bypassFilter = bypass});
        const float open = Peak(Hear(2));
        Object& camera = Make("Camera: {components: {LowPassFilter: {cutoffHz: 1000}}}");
        Play(Effect(tag), {.volume = 0.5f, .bypassFilter = bypass});
        const float muffled = Peak(Hear(2));
        camera.Destroy();
        return muffled / open;
    };
    EXPECT_LT(shareLeft("Spikes_out", false), 0.2f);
    EXPECT_NEAR(shareLeft("Lava_bubble", false), 1, 0.05f);
    EXPECT_FLOAT_EQ(shareLeft("Spikes_out", true), 1);
}

TEST_F(AudioTest, ACrowdOfSoundsNeverClipsNorPushesOutAMoreImportantOne) {
    Play(Effect("shellspin"), {.loop = true, .priority = 0});
    for (std::size_t count = 0; count < 2 * Mixer::MAX_VOICES; ++count) Play(Effect("Explosion"));
    // These two seconds outlast the explosions, so what the next second holds is the loop. It has
    // priority 0 and must have kept its voice among twice as many sounds as there are voices.
    EXPECT_LE(Peak(Hear(2)), 1);
    EXPECT_GT(Peak(Hear(1)), 0.05f);
}

TEST_F(AudioTest, WithoutADeviceTheGamePlaysOnSilently) {
    setenv("SDL_AUDIODRIVER", "missing", 1);
    AudioDevice device;
    // The variable matters only while the device is built; it is removed at once so that later
    // tests do not inherit it.
    unsetenv("SDL_AUDIODRIVER");
    const AudioSource& source = Play(Effect("Explosion"));
    RunFrames(2);
    device.FollowScene();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(CountLogged("Playing without sound"), 1);
}

}  // namespace
}  // namespace skarvel
