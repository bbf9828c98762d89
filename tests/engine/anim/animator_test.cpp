/*
 * Runs curves, animator controllers and a movie from short YAML texts and compares what they show
 * with values worked out by hand. MakeAnimator stores a controller and builds one actor that uses
 * it, with a child named arm; the tests then step the engine, 60 frames to the second, and set
 * parameters or call Play in between. CueCounter counts the events that reach it, on the actor and
 * on the arm alike.
 */
#include "engine/anim/animator.h"

#include "engine/anim/keys.h"
#include "engine/anim/movie.h"
#include "engine/anim/movie_clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/schema.h"
#include "support/engine_test.h"

namespace skarvel {
namespace {

using namespace std::literals;

class CueCounter : public Component {
public:
    static void Describe(Schema<CueCounter>& schema) { schema.Method("Count", &CueCounter::Count); }
    void Count() { ++count; }
    int count = 0;
};

class AnimatorTest : public EngineTest {
protected:
    // The type is added and the data written before Make, whose text names both. The controller
    // text must be indented, since it becomes the body of the entry tested.
    Animator& MakeAnimator(const std::string& controller) {
        ComponentTypes::Add<CueCounter>();
        WriteData("animators/test.yaml", "tested:\n" + controller);
        return *Make(R"(
Actor:
  components: {SpriteRenderer: {}, CueCounter: {}, Animator: {controller: tested}}
  children: {arm: {position: [3, 0], components: {CueCounter: {}}}})")
                    .Get<Animator>();
    }
    static std::string SpriteOf(const Animator& animator) { return animator.Get<SpriteRenderer>()->sprite.Name(); }
};

TEST(KeysTest, BlendHoldAndWrap) {
    // Outside its keys a curve holds the nearest end value, and keys may be given in any order.
    // IN_QUAD at 0.5 gives 8 * 0.25 = 2. On a curve 2 long, time 2.5 becomes 0.5 under LOOP but
    // 1.5 under PING_PONG, hence 2 and 6.
    const std::tuple<const char*, float, float> cases[] = {
        {"7", 3, 7},
        {"{1: 10, 3: 20}", 0, 10},
        {"{3: 20, 1: 10}", 2, 15},
        {"{1: 10, 3: 20}", 9, 20},
        {"{0: 0, 1: 8, ease: HOLD}", 0.9f, 0},
        {"{0: 0, 1: {to: 8, ease: IN_QUAD}}", 0.5f, 2},
        {"{0: 0, 2: 8, wrap: LOOP}", 2.5f, 2},
        {"{0: 0, 2: 8, wrap: PING_PONG}", 2.5f, 6},
    };
    for (const auto& [yaml, time, value] : cases)
        EXPECT_FLOAT_EQ(DataNode::Parse(yaml, "test").As<Curve>().At(time), value) << yaml;
}

TEST_F(AnimatorTest, ShowsEachFrameForItsTimeThenGoesOnToTheNextState) {
    Animator& animator = MakeAnimator(R"(
  states:
    Once: {frames: [hero/run, 2, 0], fps: 30, next: Loop}
    Loop: {frames: [hero/run, 1, 3], fps: 60, loop: true})");
    std::string shown;
    for (int frame = 0; frame < 8; ++frame) {
        RunFrames();
        shown += SpriteOf(animator).back();
    }
    // At 30 fps each image of Once lasts two engine frames. Its last image, 0, stays for one frame
    // more before Loop begins, which then changes its image every frame.
    EXPECT_EQ(shown, "22000131");
    EXPECT_TRUE(animator.IsIn("Base Layer.Loop"sv));
}

TEST_F(AnimatorTest, TransitionsWaitForTheirConditionsAndUseUpTriggers) {
    Animator& animator = MakeAnimator(R"(
  parameters: {Running: false, Hits: 0, Push: trigger}
  states: {Idle: {}, Run: {}, Push: {length: 0.5}}
  transitions:
    - {from: any, to: Push, when: Push}
    - {from: Idle, to: Run, when: [Running, Hits < 2]}
    - {from: Push, to: Idle, after: 2})");
    animator.SetInteger("Hits"sv, 2);
    animator.SetBool("Running"sv, true);
    RunFrames(10);
    EXPECT_TRUE(animator.IsIn("Idle"sv));
    animator.SetInteger("Hits"sv, 1);
    RunFrames();
    EXPECT_TRUE(animator.IsIn("Run"sv));
    animator.SetTrigger("Push"sv);
    // Push lasts 0.5 seconds and is left after two passes, so at 1 second: 0.9 is still inside and
    // 1.1 beyond. A trigger that was not used up would lead straight back into Push.
    RunSeconds(0.9f);
    EXPECT_TRUE(animator.IsIn("Push"sv));
    RunSeconds(0.2f);
    EXPECT_TRUE(animator.IsIn("Run"sv));

    animator.Owner().SetActive(false);
    animator.Owner().SetActive(true);
    // Switching the object off and on resets the parameters as well as the state: with Running
    // still true, these frames would lead on to Run.
    RunFrames(10);
    EXPECT_TRUE(animator.IsIn("Idle"sv));
}

TEST_F(AnimatorTest, EventsFireOncePerPassOnTheInstanceItself) {
    Animator& animator = MakeAnimator(R"(
  states:
    Loop: {length: 0.5, loop: true, events: {0: Count, 0.5: arm/CueCounter.Count}})");
    RunSeconds(1.2f);
    animator.Play("Loop"sv);
    RunFrames();
    // Passes begin at 0, 0.5 and 1.0 seconds, so the actor counts 3, while the arm's cue is
    // reached in the first two passes only. Play without a time leaves a running state alone; with
    // time 0 it starts it again and fires the first cue once more.
    EXPECT_EQ(animator.Get<CueCounter>()->count, 3);
    EXPECT_EQ(animator.Owner().FindChild("arm")->Get<CueCounter>()->count, 2);
    animator.Play("Loop"sv, 0);
    RunFrames();
    EXPECT_EQ(animator.Get<CueCounter>()->count, 4);
}

TEST_F(AnimatorTest, AKeyedPropertyReturnsToRestInAStateThatLeavesItAlone) {
    Animator& animator = MakeAnimator(R"(
  states:
    Reach: {keys: {arm.x: {0: 10, 1: 20}, visible: false}}
    Rest: {})");
    const Object& arm = *animator.Owner().FindChild("arm");
    // The first frame shows time 0, so the 31st shows 0.5 seconds, halfway from 10 to 20.
    RunFrames(31);
    EXPECT_NEAR(arm.LocalPosition().x, 15, 0.01f);
    EXPECT_FALSE(animator.Get<SpriteRenderer>()->IsEnabled());
    animator.Play("Rest"sv);
    RunFrames();
    EXPECT_EQ(arm.LocalPosition().x, 3);
    EXPECT_TRUE(animator.Get<SpriteRenderer>()->IsEnabled());
}

TEST_F(AnimatorTest, MistakesInDataNameTheirLine) {
    for (const char* mistake :
         {"{next: Nowhere}", "{frames: no/such}", "{keys: {leg.x: 1}}", "{keys: {mood: 1}}", "{events: {0: Cuont}}"}) {
        RestartEngine();
        try {
            MakeAnimator(std::string("  states:\n    Idle: ") + mistake);
            ADD_FAILURE() << mistake;
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find("animators/test.yaml:3"), std::string::npos) << error.what();
        }
    }
}

TEST_F(AnimatorTest, AMoviePosesItsLayersAndTellsOfItsEndOnce) {
    WriteData("movies/test.yaml", R"(
tested:
  length: 30
  layers:
    - {name: cart, x: {0: 0, 20: 40}, alpha: 0.5}
    - {sprite: hero/run, parent: cart, position: [1, 2], from: 5})");
    const Movie& movie = Movie::Named(DataNode::Parse("tested", "test"));
    // The second layer is unseen before frame 5. At frame 10 the cart stands at 20, so its child
    // lies at 20 + 1 and takes on the cart's alpha.
    EXPECT_EQ(movie.PoseOf(movie.layers[1], 4).color.a, 0);
    EXPECT_EQ(movie.PoseOf(movie.layers[1], 10).color.a, 0.5f);
    EXPECT_EQ(movie.PoseOf(movie.layers[1], 10).transform.position, (Vec2{21, 2}));

    MovieClip& clip = *Make("Clip: {components: {MovieClip: {movie: tested}}}").Get<MovieClip>();
    int ends = 0;
    clip.OnEnd(clip, [&ends](MovieClip&) { ++ends; });
    clip.Play();
    RunSeconds(0.5f);
    EXPECT_EQ(clip.CurrentFrame(), 15);
    RunSeconds(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clip.CurrentFrame(), 29);
}

}  // namespace
}  // namespace skarvel
