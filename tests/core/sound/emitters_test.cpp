/*
 * Lets objects in a room emit sounds and reads the result from the sound manager's sources.
 * StartHall begins a game in one wide room, Place puts an emitter at a distance from the hero, and
 * AnnounceRoom sends the event by which room sounds learn where the hero is. The RoomAmbience
 * tests start from three rooms instead and follow a loop from one to the next. The waits between
 * steps matter, because a sound left over from the step before would be counted as well.
 */
#include "core/bus/messenger.h"
#include "core/sound/local_sound.h"
#include "core/sound/play_sound.h"
#include "core/sound/sounds.h"
#include "levels/flow/level_start.h"
#include "player/player.h"
#include "support/flat_room.h"
#include "support/game_test.h"
#include "support/sounds.h"

namespace skarvel {
namespace {

// VolumeOf divides by this to get the emitter's own share: a source at 0.425 reads as 0.5.
constexpr float EFFECT_VOLUME = 0.85f;

class EmittersTest : public GameTest {
protected:
    /// A hall three screens long with the hero near its left end; `tile` stands right where the hero does.
    void StartHall(const std::string& tile = "-") {
        // Of 14 rows the lower 2 are floor, so row 11, counted from 0, is the one just above it;
        // column 4 is the start column.
        const FlatRoom hall{.columns = 72, .rows = 14, .floorRows = 2, .startColumn = 4};
        StartRoom(hall.Xml(hall.Layer("sound", {4, 11}, tile)));
        RunSeconds(1);
    }

    /// An object with these components, that far to the right of the hero.
    static Object& Place(const std::string& components, float distance) {
        return Make("Emitter: {components: {" + components + "}}", Hero().Position() + Vec2{distance, 0});
    }

    static float VolumeOf(std::string_view clip) {
        for (const AudioSource* source : SoundManager::Instance()->m_SoundSources)
            if (source->IsPlaying() && source->Clip().Name() == clip) return source->volume / EFFECT_VOLUME;
        // No volume is negative, so a clip that isn't playing differs from one that plays at
        // volume 0.
        return -1;
    }

    static void AnnounceRoom(const std::string& name) { Messenger<std::string>::Broadcast("LevelUpdated", name); }
};

TEST_F(EmittersTest, ADistantSoundDiesAwayBetweenSixtyAndTwoHundredEightyUnits) {
    StartHall();
    // The volume falls over 220 units, beginning at 60. At 200 units, 140 of them are used up,
    // which leaves 1 - 140 / 220, about 0.36. At 700 the source still plays, but at 0.
    for (const auto& [distance, volume] : {std::pair{59.0f, 1.0f}, {200, 1 - 140.0f / 220}, {700, 0}}) {
        Place("PlaySound: {m_SoundTag: Warning, m_Distant: true}", distance).Get<PlaySound>()->Play();
        EXPECT_NEAR(VolumeOf("Warning"), volume, 0.01f) << distance;
        // VolumeOf takes the first source that plays the clip, so this one needs to be over before
        // the next distance is measured.
        RunSeconds(1);
    }
    // 110 of the 220 units are used up at 170, which leaves half.
    Place("LocalSound: {m_SoundTag: Warning, m_Distant: true, m_PlayOnEnable: true}", 170);
    EXPECT_NEAR(VolumeOf("Warning"), 0.5f, 0.01f);
}

TEST_F(EmittersTest, ALocalSoundPlaysOnlyWhereItCanBeSeen) {
    struct Case {
        float distance;
        bool rawCam, gameOver, active, heard;
    };
    StartHall();
    // An inactive emitter is silent, and so is one 700 units away, even with the raw camera. The
    // game over display silences a near one unless the raw camera is set.
    for (const Case& test : {Case{50, false, false, true, true},
                             {50, false, false, false, false},
                             {700, true, false, true, false},
                             {50, false, true, true, false},
                             {50, true, true, true, true}}) {
        LocalSound& sound = *Place("LocalSound: {}", test.distance).Get<LocalSound>();
        sound.m_RawCam = test.rawCam;
        sound.Owner().SetActive(test.active);
        Flow().m_GameOverIsDisplayed = test.gameOver;
        sound.PlaySound(sounds::WARNING);
        EXPECT_EQ(CountPlaying("Warning"), test.heard);
        RunSeconds(1);
    }
}

TEST_F(EmittersTest, AnAmbientSoundWaitsAnewWhenItWasOutOfSightUnlessTheRoomIsEnough) {
    StartHall();
    Object& onScreen = Place("AmbientSounds: {m_Sound: Banjo, m_PlayOnAwake: true, m_Variance: 0.2}", 700);
    Place("AmbientSounds: {m_Sound: Whiteout, m_PlayOnAwake: true, m_PlayOnLevel: true}", 700);
    // This one stands beside the hero but isn't told to play on awake, so it must stay silent.
    Place("AmbientSounds: {m_Sound: Ending}", 0);
    // The first sound is due between 5.4 and 6.6 s. Both checks lie close around that moment.
    RunSeconds(5.4f);
    EXPECT_EQ(CountPlaying("Whiteout"), 0);
    RunSeconds(1.2f);
    EXPECT_EQ(CountPlaying("Whiteout"), 1);
    EXPECT_EQ(CountPlaying("Ending"), 0);

    // Banjo's first wait ran out unseen, so coming into view doesn't make it sound at once. At 7.6
    // s it is still silent, and by 12.4 s a new wait is over.
    onScreen.SetPosition(Hero().Position());
    RunSeconds(1);
    EXPECT_EQ(CountPlaying("Banjo"), 0);
    RunSeconds(4.8f);
    EXPECT_EQ(CountPlaying("Banjo"), 1);
}

TEST_F(EmittersTest, ARoomSoundsOnEnteringAndLeavingAndLoopsInBetween) {
    WriteData("templates/tiles/test.yaml",
              "Noisy: {base: Ambience_forge, components: {RoomSoundTrigger: {m_In: Whiteout, m_Out: Banjo}}}");
    StartHall("Noisy");
    AnnounceRoom(Flow().GetCurrentLevelName());
    RunSeconds(1);
    EXPECT_EQ(CountPlaying("Whiteout"), 1);
    EXPECT_EQ(CountPlaying("Ambience_forge"), 1);

    // A name other than the hall's is enough to count as leaving; the hero doesn't move.
    AnnounceRoom("elsewhere");
    EXPECT_EQ(CountPlaying("Banjo"), 1);
    EXPECT_EQ(CountPlaying("Ambience_forge"), 0);
}

TEST_F(EmittersTest, ARoomUnloadedAroundTheHeroEndsItsLoop) {
    StartHall("Ambience_jungle");
    ASSERT_EQ(CountPlaying("Ambience_jungle"), 1);
    // The test announces no other room here, so the unloading itself has to end the loop.
    Flow().DestroyOldLevels(true);
    EXPECT_EQ(CountPlaying("Ambience_jungle"), 0);
}

/// Three rooms side by side: two of the forge's look, and one of the temple's. Their loops start half a second late.
class RoomAmbience : public EmittersTest {
protected:
    RoomAmbience() {
        WriteData("templates/tiles/test.yaml", R"(
LateForge: {base: Ambience_forge, components: {RoomSoundTrigger: {m_InDelay: 0.5}}}
LateTemple: {base: Ambience_temple, components: {RoomSoundTrigger: {m_InDelay: 0.5}}})");
        // Rooms, group and starting room are all set up before StartGame, so that the game begins
        // with them.
        WriteRoom("west", 0, "LateForge");
        WriteRoom("east", 24, "LateForge");
        WriteRoom("far", 48, "LateTemple");
        WriteData("levels/groups.yaml", "m_Groups: [{m_GroupID: '0', m_WorldID: jungle, m_Xmls: [west, east, far]}]");
        SetStartingRoom("west");
        StartGame();
        // Longer than the half second of delay, so the first room's loop is already playing when a
        // test begins.
        RunSeconds(1);
    }

    void WriteRoom(const std::string& name, int x, const std::string& ambience) {
        const FlatRoom room{.x = x};
        WriteData("levels/jungle/" + name + ".xml", room.Xml(room.Layer("sound", {2, 2}, ambience)));
    }

    static const AudioSource* Playing(std::string_view clip) {
        for (const AudioSource* source : SoundManager::Instance()->m_SoundSources)
            if (source->IsPlaying() && source->Clip().Name() == clip) return source;
        return nullptr;
    }
};

TEST_F(RoomAmbience, PlaysOnBetweenRoomsOfOneLookAndGivesWayToAnother) {
    const AudioSource* forge = Playing("Ambience_forge");
    // The pointer is used in the loop below, so a missing source must end the test here.
    ASSERT_TRUE(forge);
    for (const char* room : {"east", "west"}) {
        const float playedBefore = forge->PlayedSeconds();
        AnnounceRoom(room);
        RunSeconds(1);
        // The same source has to carry on. A loop that was stopped and begun anew could still
        // count as one, but its played time would not have grown by a second.
        EXPECT_EQ(Playing("Ambience_forge"), forge) << room;
        EXPECT_EQ(CountPlaying("Ambience_forge"), 1) << room;
        EXPECT_NEAR(forge->PlayedSeconds(), playedBefore + 1, 0.05f) << room;
    }
    AnnounceRoom("far");
    RunSeconds(1);
    EXPECT_EQ(CountPlaying("Ambience_forge"), 0);
    EXPECT_EQ(CountPlaying("Ambience_temple"), 1);
}

TEST_F(RoomAmbience, ARoomLeftBeforeItsLoopBeganNeverStartsIt) {
    AnnounceRoom("far");
    RunSeconds(1);
    AnnounceRoom("west");
    // West is left after 0.2 s of its 0.5 s delay, so the pending start must be called off. The
    // full second after that would reveal a loop that began all the same.
    RunSeconds(0.2f);
    AnnounceRoom("far");
    RunSeconds(1);
    EXPECT_EQ(CountPlaying("Ambience_forge"), 0);
    EXPECT_EQ(CountPlaying("Ambience_temple"), 1);
}

TEST_F(EmittersTest, TheSecretJinglePlaysOnceUntilTheSceneIsSetUpAgain) {
    StartHall("SecretSound");
    EXPECT_EQ(CountPlaying("Secret_revealed"), 1);
    const Vec2 atSecret = Hero().Position();
    // The hero leaves the spot and comes back after 4 s, which must not set off the jingle a
    // second time.
    Hero().SetPosition(atSecret + Vec2{150, 0});
    RunSeconds(4);
    Hero().SetPosition(atSecret);
    RunSeconds(0.5f);
    EXPECT_EQ(CountPlaying("Secret_revealed"), 0);

    // Reloading the room arms the secret again.
    Flow().ReloadRoom();
    EXPECT_TRUE(RunUntil([] { return CountPlaying("Secret_revealed") == 1; }, 10));
}

TEST_F(EmittersTest, TheAddedLayerPlaysInAMarkedRoomInStepWithTheTheme) {
    StartHall("AddedMusic");
    RunSeconds(2);
    const auto& tracks = SoundManager::Instance()->MusicTracks();
    ASSERT_TRUE(tracks[1].m_Source->IsPlaying());
    // Track 0 is the theme and track 1 the added layer. Their played times are compared without a
    // tolerance, since the two have to run in step.
    EXPECT_EQ(tracks[1].m_Source->volume, 1);
    EXPECT_EQ(tracks[1].m_Source->PlayedSeconds(), tracks[0].m_Source->PlayedSeconds());
}

}  // namespace
}  // namespace skarvel
