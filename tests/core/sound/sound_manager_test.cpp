/*
 * Drives a sound manager that has only three effect channels, so that a few requests already
 * compete for them, and reads the outcome from its sources, the log and the saved preferences.
 * Effects are asked for by broadcast or by direct call, music plays on tracks of its own, and
 * volumes arrive as events carrying a step. The fixture registers the game's components before it
 * makes the manager from data, and a test that restarts the engine has to make a new manager
 * afterwards. Delays and fades advance only as the tests run frames or seconds.
 */
#include "core/sound/sound_manager.h"

#include "app/components/game_components.h"
#include "core/bus/messenger.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "core/sound/sounds.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "support/sounds.h"

namespace skarvel {
namespace {

using namespace std::literals;

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() {
        AddGameComponents();
        StartSound();
    }

    void StartSound() {
        m_Sound =
            Make("Sound: {base: SoundManager, components: {SoundManager: {m_ChannelCount: 3}}}").Get<SoundManager>();
    }
    static void Request(const std::string& tag) { Messenger<std::string>::Broadcast("PlaySound", tag); }
    static void SetVolume(const char* event, int step) { Messenger<int>::Broadcast(event, step); }
    AudioSource& Channel(int index) const { return *m_Sound->m_SoundSources[index]; }
    AudioSource& Music(int channel) const { return *m_Sound->MusicTracks()[channel].m_Source; }

    Ref<SoundManager> m_Sound;
};

TEST_F(SoundManagerTest, ATagOrAClipRepeatedWithinTwoFramesPlaysOnce) {
    for (int repeat = 0; repeat < 10; ++repeat) Request("Explosion");
    RunFrames(1);
    Request("Explosion");
    EXPECT_EQ(CountPlaying("Explosion"), 1);
    // Two frames have now gone by since the first sound, so the next request is let through and a
    // second copy plays beside it.
    RunFrames(1);
    Request("Explosion");
    EXPECT_EQ(CountPlaying("Explosion"), 2);

    m_Sound->StopAllSounds();
    // These tags differ, so it is the clip they share that holds back the second request.
    Request("Chase_Siren");
    Request("chase_siren");
    EXPECT_EQ(CountPlaying("chase_siren"), 1);
}

TEST_F(SoundManagerTest, ABusyServiceGivesUpItsFirstOneShotButNeverALoop) {
    // The loop takes channel 0 and the next two sounds take 1 and 2. Warning finds none free and
    // replaces Death on channel 1, the first that isn't a loop.
    m_Sound->PlaySoundLooped(sounds::SHELLSPIN, 0);
    Request("Death");
    Request("Whiteout");
    Request("Warning");
    EXPECT_EQ(Channel(0).Clip().Name(), "shellspin");
    EXPECT_EQ(Channel(1).Clip().Name(), "Warning");

    // Two more loops push out the remaining one-shots. With all three channels looping, a further
    // request is dropped and logged.
    m_Sound->PlaySoundLooped("midboss_snore"sv, 0);
    m_Sound->PlaySoundLooped("chainsaw_loop"sv, 0);
    Request("Death");
    EXPECT_EQ(CountPlaying("Death"), 0);
    EXPECT_EQ(CountLogged("All sound channels full of loops! Cannot play: Death"), 1);
}

TEST_F(SoundManagerTest, ALoopPlaysUntilItsLastHolderLetsGo) {
    m_Sound->PlaySoundLooped(sounds::SHELLSPIN, 1);
    // Five frames lie beyond the span in which a repeat is ignored, so the next call counts as a
    // second holder and two stops are needed.
    RunFrames(5);
    m_Sound->PlaySoundLooped(sounds::SHELLSPIN, 1);
    m_Sound->StopSound(clips::SHELLSPIN, false);
    EXPECT_EQ(CountPlaying("shellspin"), 1);
    m_Sound->StopSound(clips::SHELLSPIN, false);
    EXPECT_EQ(CountPlaying("shellspin"), 0);

    m_Sound->PlaySoundLooped(sounds::CHASE_HUM, 1);
    RunSeconds(3);
    EXPECT_EQ(CountPlaying("chainsaw_tickover"), 1);
    // The loop was started by its tag but is stopped by its clip, whose name is a different one.
    m_Sound->StopSound(clips::CHAINSAW_TICKOVER, false);
    EXPECT_EQ(CountPlaying("chainsaw_tickover"), 0);
}

TEST_F(SoundManagerTest, DelaysAndTimedLoopsWaitInGameTime) {
    m_Sound->PlaySoundLooped(sounds::SHELLSPIN, 1.5f, 1);
    m_Sound->PlayDelayedSound(sounds::WHITEOUT, 1.5f, 1, false, 1);
    // While time stands still, 120 frames bring neither wait any nearer to its end. Afterwards 1.6
    // s of game time covers both waits of 1.5 s.
    Clock::SetScale(0);
    RunFrames(120);
    EXPECT_EQ(CountPlaying("shellspin"), 1);
    EXPECT_EQ(CountPlaying("Whiteout"), 0);
    Clock::SetScale(1);
    RunSeconds(1.6f);
    EXPECT_EQ(CountPlaying("shellspin"), 0);
    EXPECT_EQ(CountPlaying("Whiteout"), 1);
}

TEST_F(SoundManagerTest, APitchedSoundRisesByUpToTwiceItsPitchAndItsChannelReturnsToNormal) {
    // Each bound starts at the opposite end of the range from 1 to 3, so the first pitch heard
    // replaces it.
    float lowest = 3;
    float highest = 1;
    for (int play = 0; play < 30; ++play) {
        Messenger<std::string>::Broadcast("PlaySoundPitched", "LayBomb");
        lowest = std::min(lowest, Channel(0).pitch);
        highest = std::max(highest, Channel(0).pitch);
        // The sound has to end before the next one, so that channel 0 is free again and back at
        // pitch 1.
        RunSeconds(0.5f);
        EXPECT_EQ(Channel(0).pitch, 1);
    }
    EXPECT_GE(lowest, 1);
    EXPECT_LT(lowest, 1.5f);
    EXPECT_GT(highest, 2.5f);
    EXPECT_LE(highest, 3);
}

TEST_F(SoundManagerTest, TheEffectVolumeLowersWhatPlaysButNeverRaisesIt) {
    Request("Whiteout");
    // Step 3 cuts the playing Whiteout to 0.3, and step 10 leaves it there. Only a sound begun
    // afterwards gets the higher volume: 0.85 * 0.5 = 0.425.
    SetVolume("SFXVolume", 3);
    SetVolume("SFXVolume", 10);
    m_Sound->PlaySound(sounds::DEATH, 0.5f);
    EXPECT_FLOAT_EQ(Channel(0).volume, 0.3f);
    EXPECT_FLOAT_EQ(Channel(1).volume, 0.85f * 0.5f);
}

TEST_F(SoundManagerTest, AFadeOutCanBeCancelled) {
    m_Sound->FadeOutAllSounds();
    // Without the cancelling, the fade would take down the sound that starts next; a fade is over
    // within 0.6 s, as the second half shows.
    m_Sound->CancelSoundFade();
    Request("Whiteout");
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Channel(0).volume, 0.85f);
    m_Sound->FadeOutAllSounds();
    RunSeconds(0.6f);
    EXPECT_EQ(Channel(0).volume, 0);
}

TEST_F(SoundManagerTest, ASoundInRangeNeedsToBeInView) {
    // A half height of 100 and an aspect of 2 make the view 200 wide to each side. Height counts
    // in either case, and 100 is already outside. Width counts only when the last argument is
    // true: x = 201 is refused with it and accepted without it.
    Make("View: {components: {Camera: {halfHeight: 100}}}").Get<Camera>()->fixedAspect = 2;
    m_Sound->PlaySoundInRange(sounds::DEATH, {0, 100}, 1, false, 1, false);
    m_Sound->PlaySoundInRange(sounds::DEATH, {201, 0}, 1, false, 1, true);
    EXPECT_EQ(CountPlaying("Death"), 0);
    m_Sound->PlaySoundInRange(sounds::DEATH, {201, 99}, 1, false, 1, false);
    EXPECT_EQ(CountPlaying("Death"), 1);
}

TEST_F(SoundManagerTest, AnUnknownTagPlaysNothingAndOnlyFetchSoundComplains) {
    Request("Kazoo");
    EXPECT_FALSE(m_Sound->PlayMusic("Kazoo"sv, 0, 1));
    EXPECT_EQ(CountLogged("Kazoo"), 0);
    // The broadcast and PlayMusic pass over an unknown tag without a word; this direct call
    // reports an error.
    m_Sound->PlaySound("Kazoo"sv);
    EXPECT_TRUE(TakeError("Tried to play sound 'Kazoo' but failed to find the clip!"));
    EXPECT_EQ(CountPlaying(""), 0);
}

TEST_F(SoundManagerTest, MusicThatIsAlreadyPlayingGoesOnUnlessRestarted) {
    // The music starts 10 s in, so after one second it stands at 11. PlayMusic returns true only
    // when it begins a track that wasn't playing: a restart goes back to 0 and still returns
    // false.
    EXPECT_TRUE(m_Sound->PlayMusic(music::CHASE, 0, 1, 10));
    RunSeconds(1);
    EXPECT_FALSE(m_Sound->PlayMusic(music::CHASE, 0, 1));
    EXPECT_NEAR(Music(0).PlayedSeconds(), 11, 0.05f);
    EXPECT_FALSE(m_Sound->PlayMusic(music::CHASE, 0, 1, 0, true));
    EXPECT_EQ(Music(0).PlayedSeconds(), 0);
    // Wiping makes the manager forget the track, so the same request counts as new again.
    m_Sound->WipeChannels();
    EXPECT_TRUE(m_Sound->PlayMusic(music::CHASE, 0, 1));
}

TEST_F(SoundManagerTest, MutedMusicStaysMutedWhenItsTrackIsAskedForAgain) {
    m_Sound->PlayMusic(music::BOSS_LOOP, 1, 0.7f);
    SetVolume("MusicVolume", 0);
    // Neither the track's own volume of 0.7 nor the later tween to 1 may get past a music volume
    // of 0.
    m_Sound->PlayMusic(music::BOSS_LOOP, 1, 0.7f, 0, true);
    EXPECT_EQ(Music(1).volume, 0);
    m_Sound->TweenAllMusic(1, 0.5f, false);
    RunSeconds(1);
    EXPECT_EQ(Music(1).volume, 0);
}

TEST_F(SoundManagerTest, ALayerFadedOutStaysSilentWhenTheVolumeChanges) {
    m_Sound->PlayMusic(music::JUNGLE_MAIN, 0, 1);
    m_Sound->PlayMusic("JungleAdd"sv, 1, 1);
    m_Sound->TweenMusicVolume(1, 0, 1, true);
    RunSeconds(1.1f);
    // Step 6 scales each track's own level: 1 becomes 0.6, and the faded layer stays at 0. That
    // layer runs on in silence, in step with the first track.
    SetVolume("MusicVolume", 6);
    EXPECT_FLOAT_EQ(Music(0).volume, 0.6f);
    EXPECT_EQ(Music(1).volume, 0);
    EXPECT_EQ(Music(1).PlayedSeconds(), Music(0).PlayedSeconds());
}

TEST_F(SoundManagerTest, TheFadeOfTheLastTrackDoesNotSilenceTheNext) {
    m_Sound->PlayMusic(music::BOSS_LOOP, 0, 1);
    m_Sound->TweenMusicVolume(0, 0, 1, true);
    // A tenth of a second of the old fade is left when the new track starts on the same channel.
    // If it ran on, it would take the new track down to 0.
    RunSeconds(0.9f);
    m_Sound->PlayMusic(music::JUNGLE_MAIN, 0, 1);
    RunSeconds(1);
    EXPECT_EQ(Music(0).volume, 1);
}

TEST_F(SoundManagerTest, TheFilterMovesWhilePausedButNotWithMusicOff) {
    const Ref<LowPassFilter> filter = Make("View: {components: {LowPassFilter: {}}}").Get<LowPassFilter>();
    Clock::SetScale(0);
    m_Sound->TweenLowPass(1000, 0.5f);
    RunFrames(40);
    EXPECT_EQ(filter->cutoffHz, 1000);
    // With the music off, the reset still brings the cutoff to 9000, but the tween to 1000 is
    // ignored, even with a duration of 0.
    m_Sound->toggleMusic();
    m_Sound->ResetFilters();
    m_Sound->TweenLowPass(1000, 0);
    EXPECT_EQ(filter->cutoffHz, 9000);
}

TEST_F(SoundManagerTest, VolumesAndSwitchesComeBackAfterARestart) {
    // The saved step 4 comes back as a volume of 0.4, and the switched-off sound as a Death that
    // isn't played.
    SaveManager::SetInt(prefs::MUSIC_VOLUME, 4);
    m_Sound->toggleSound();
    RestartEngine();
    StartSound();
    m_Sound->PlayMusic(music::CHASE, 0, 1);
    Request("Death");
    EXPECT_FLOAT_EQ(Music(0).volume, 0.4f);
    EXPECT_EQ(CountPlaying("Death"), 0);
}

TEST_F(SoundManagerTest, ADemoBuildStartsAtFullVolume) {
    SaveManager::SetInt(prefs::MUSIC_VOLUME, 0);
    RestartEngine();
    WriteData("templates/flow/build_switches.yaml",
              "BuildSwitches: {components: {MapImporter: {m_DemoMode: true}, Inventory: {}}}");
    // The manager comes from the Managers template here, after the demo switch has been written.
    // The saved volume of 0 is replaced by 10, in the preferences as well as in what is heard.
    m_Sound = Template::Named("Managers").Instantiate().GetAtOrBelow<SoundManager>();
    m_Sound->PlayMusic(music::CHASE, 0, 1);
    EXPECT_EQ(Music(0).volume, 1);
    EXPECT_EQ(SaveManager::GetInt(prefs::MUSIC_VOLUME), 10);
}

TEST_F(SoundManagerTest, AFadeFollowsAVolumeThatIsChangedOnItsWay) {
    m_Sound->PlayMusic(music::JUNGLE_MAIN, 0, 0);
    m_Sound->TweenMusicVolume(0, 1, 1, false);
    // The fade goes on while the volume is 0, but its level is multiplied by that volume, so
    // nothing is heard halfway. In the second part the fade ends at 1 * 0.6.
    SetVolume("MusicVolume", 0);
    RunSeconds(0.5f);
    EXPECT_EQ(Music(0).volume, 0);
    RunSeconds(0.6f);

    m_Sound->TweenMusicVolume(0, 1, 1, false);
    SetVolume("MusicVolume", 6);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(Music(0).volume, 0.6f);
}

TEST_F(SoundManagerTest, ADamagedSavedVolumeIsNoLouderThanFull) {
    RestartEngine();
    // The value has to be stored before StartSound, as the new manager takes its volumes from the
    // preferences. 5000 is limited to the full step, which gives 0.85.
    SaveManager::SetInt(prefs::SFX_VOLUME, 5000);
    StartSound();
    Request("Explosion");
    EXPECT_FLOAT_EQ(Channel(0).volume, 0.85f);
}

}  // namespace
}  // namespace skarvel
