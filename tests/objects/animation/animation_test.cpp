/*
 * Plays clips and movies written as test data and reads the outcome off the object: the last digit
 * of its sprite's name, the notes its events left, or its animator's time. The fixture writes the
 * clips before a player is made, since a player names its clip in its own fields. Tests then step
 * frame by frame, so the digits shown can be compared exactly.
 */
#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "objects/animation/anim_updater.h"
#include "support/game_test.h"
#include "support/notebook.h"

namespace skarvel {
namespace {

using namespace std::literals;

class SpriteAnimationTest : public GameTest {
protected:
    SpriteAnimationTest() {
        ComponentTypes::Add<Notebook>();
        WriteData("anims/test.yaml", R"(
Count: {m_Frames: [hero/run, 0, 1, 2, 3], m_FrameRate: 60}
Intro: {m_Frames: [hero/run, 6, 7], m_FrameRate: 60, segue: Count})");
    }

    static AnimUpdater& MakePlayer(const std::string& fields) {
        return *Make("Flip: {components: {SpriteRenderer: {}, AnimUpdater: {" + fields + "}}}").Get<AnimUpdater>();
    }
    // Runs a frame before it reads, so a clip at 60 frames a second that starts on 0 gives 1 as
    // its first digit. One character a frame is enough while frame numbers stay below 10.
    std::string Watch(const AnimUpdater& player, int frames) {
        std::string shown;
        for (; frames > 0; --frames) {
            RunFrames();
            shown += player.spriteRenderer->sprite.Name().back();
        }
        return shown;
    }
};

TEST_F(SpriteAnimationTest, LoopsHoldsRunsBackwardsAndFollowsOn) {
    // Backwards, Count wraps from 0 to 3 even with looping off. Intro has moved on to 7 by the
    // first reading, then its segue continues with Count's 0.
    const std::pair<const char*, const char*> cases[] = {
        {"animName: Count", "123012"},
        {"animName: Count, looped: false", "123333"},
        {"animName: Count, looped: false, speed: -1", "321032"},
        {"animName: Intro", "701230"},
    };
    for (const auto& [fields, shown] : cases) EXPECT_EQ(Watch(MakePlayer(fields), 6), shown) << fields;
}

TEST_F(SpriteAnimationTest, OnlyAnotherKnownNameInterrupts) {
    AnimUpdater& player = MakePlayer("animName: Count");
    RunFrames();
    player.PlayNoReset("Count"sv);
    player.Play("Missing"sv);
    EXPECT_TRUE(TakeError("REQUESTED NON-EXISTING ANIM: Missing"));
    // Neither the name already playing nor the unknown one restarts the clip, so 2 follows the 1
    // of the first frame.
    EXPECT_EQ(Watch(player, 1), "2");
    player.PlayNoReset("Intro"sv);
    player.Stop();
    EXPECT_EQ(Watch(player, 2), "66");
}

TEST_F(SpriteAnimationTest, AMoviesFrameFiresItsLastRecordOnceEvenWhenItLoops) {
    WriteData("movies/test.yaml", "tested: {length: 20, layers: []}");
    // Frame 12 has two records, and the later one, b, replaces x. Frame 3 is listed last but fires
    // first.
    const Object& scene = Make(R"(
Scene:
  components:
    Notebook: {}
    MovieClip: {movie: tested, loop: true}
    MovieClipEvents:
      bakedMovie: .
      m_FrameEvents:
        - {m_Frame: 12, m_List: [Notebook.Note x]}
        - {m_Frame: 12, m_List: [Notebook.Note b]}
        - {m_Frame: 3, m_List: [Notebook.Note a]})");
    RunSeconds(3);
    EXPECT_EQ(NotesOf(scene), "ab");
}

TEST_F(SpriteAnimationTest, NeighboursStartAnywhereInTheirClipButNeverPastItsEnd) {
    // Two lengths tell a share of the clip from a number of seconds: a start of up to one second
    // would overrun the short clip and reach only 0.25 of the long one.
    WriteData("animators/test.yaml", R"(
short: {states: {Sway: {frames: hero/run, length: 0.5}}}
long: {states: {Sway: {frames: hero/run, length: 4}}})");
    for (const char* clip : {"short", "long"}) {
        std::vector<Animator*> animators;
        for (int neighbour = 0; neighbour < 40; ++neighbour) {
            // Speed 0 keeps the animator at the time where its random start put it.
            Object& swaying =
                Make(fmt::format("Sway: {{components: {{SpriteRenderer: {{}}, Animator: {{controller: {}, speed: 0}}, "
                                 "AnimationHelper: {{m_Random: true}}}}}}",
                                 clip));
            animators.push_back(swaying.Get<Animator>());
        }
        RunFrames();
        const auto [earliest, latest] =
            std::ranges::minmax(animators | std::views::transform(&Animator::NormalizedTime));
        EXPECT_LT(earliest, 0.2f) << clip;
        EXPECT_GT(latest, 0.8f) << clip;
        EXPECT_LT(latest, 1) << clip;
    }
}

}  // namespace
}  // namespace skarvel
