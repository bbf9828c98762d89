/*
 * Runs tweens frame by frame and checks the values they set and the order of their callbacks.
 * Callbacks add letters to one string, so a single comparison shows which calls were made, in what
 * order and how often. Most tweens move one object, owned by a component on another, which lets
 * the tests end either side separately. A second is 60 frames, and waits and positions follow from
 * that.
 */
#include "engine/base/clock.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace skarvel {
namespace {

class TweenOwner : public Component {};

class TweenTest : public EngineTest {
protected:
    Tween::Action Note(char letter) {
        return [this, letter] { m_Notes += letter; };
    }
    Tween SlideTo(float x, float seconds) const {
        return m_Owner.Animate(m_Object).Move({x, 0}, seconds).Easing(Ease::LINEAR);
    }
    float X() const { return m_Object.Position().x; }

    Object& m_Object = Object::Create("subject");
    Component& m_Owner = Object::Create("owner").Add<TweenOwner>();
    std::string m_Notes;
};

TEST(EaseTest, EveryEaseRunsFromStartToEndWithoutAJump) {
    // Covers the eases up to IN_OUT_BOUNCE by number, so one declared after it would not be
    // tested.
    for (int ease = 0; ease <= static_cast<int>(Ease::IN_OUT_BOUNCE); ++ease) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Eased(static_cast<Ease>(ease), static_cast<float>(step) / 1000);
            // The last value begins at 0, so step 0 also holds the start of the ease near 0.
            ASSERT_NEAR(value, last, 0.03f) << "ease " << ease << " at step " << step;
            last = value;
        }
    }
    EXPECT_EQ(DataNode::Parse("IN_OUT_BACK", "test").As<Ease>(), Ease::IN_OUT_BACK);
}

TEST_F(TweenTest, AValueEasesOutAndEndsOnTheExactFrame) {
    const Tween move = m_Owner.Animate(m_Object).Move({100, 0}, 1).OnComplete(Note('c')).OnKill(Note('k'));
    RunFrames(30);
    // Without a set ease the move slows towards its end: halfway through, 1 - 0.5 * 0.5 = 0.75 of
    // the way is done.
    EXPECT_NEAR(X(), 75, 0.01f);
    RunFrames(29);
    EXPECT_EQ(m_Notes, "");
    RunFrames(1);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(m_Notes, "ck");
    // Play on a finished tween must do nothing and leave it dead.
    EXPECT_FALSE(move.Play().IsAlive());
}

TEST_F(TweenTest, ASequenceRunsItsPartsInOrderEachFromTheLastOnesEnd) {
    m_Owner.NewSequence()
        .Call(Note('a'))
        .Append(SlideTo(10, 1))
        .Call(Note('c'))
        .Append(SlideTo(30, 1))
        .CallAt(0.5f, Note('b'))
        .WaitFirst(1);
    // WaitFirst moves everything back by a second, the call at 0.5 included, so b comes at 1.5. At
    // 2.5 the second slide is halfway from 10 to 30, which is 20.
    RunSeconds(1.5f);
    EXPECT_EQ(m_Notes, "ab");
    RunSeconds(1);
    EXPECT_EQ(m_Notes, "abc");
    EXPECT_NEAR(X(), 20, 0.01f);
}

TEST_F(TweenTest, LoopTypes) {
    const std::pair<LoopType, float> cases[] = {
        {LoopType::RESTART, 5}, {LoopType::YOYO, 20}, {LoopType::INCREMENTAL, 35}};
    for (const auto& [type, expectedX] : cases) {
        m_Object.SetPosition({});
        const Tween loop =
            m_Owner.NewSequence().Append(SlideTo(10, 1)).Append(SlideTo(30, 1)).Loops(Tween::ENDLESS, type);
        // One pass takes 2 seconds, so this stops half a second into the second. Restarting gives
        // 5, going backwards from 30 gives 20, and adding to the first pass gives 30 + 5 = 35.
        RunSeconds(2.5f);
        EXPECT_NEAR(X(), expectedX, 0.01f);
        loop.Rewind();
        EXPECT_EQ(X(), 0);
    }
}

TEST_F(TweenTest, EveryPassMakesItsCallsEvenWhenShorterThanAFrame) {
    m_Owner.NewSequence().Call(Note('a')).Wait(0.001f).Call(Note('b')).Loops(3);
    m_Owner.NewSequence().Call(Note('!')).Loops(Tween::ENDLESS);
    RunFrames(2);
    // All three passes of a millisecond fit into the first frame. The endless sequence has no
    // length and makes one pass a frame, or it would never finish.
    EXPECT_EQ(m_Notes, "ababab!!");
}

TEST_F(TweenTest, OnlyDelayedCallsAndUnscaledTweensRunDuringAPause) {
    Clock::SetScale(0);
    m_Owner.After(0.1f, Note('a'));
    m_Owner.After(0.1f, Note('x')).Scaled();
    m_Owner.NewSequence().Call(Note('y'));
    m_Owner.NewSequence().Call(Note('z')).Stepped();
    m_Owner.NewSequence().Unscaled().Wait(0.2f).Call(Note('b'));
    RunSeconds(1);
    EXPECT_EQ(m_Notes, "ab");
    Clock::SetScale(1);
    RunSeconds(1);
    // After the pause the stepped z comes before y, though it was made later, and x still waits
    // out its 0.1 scaled seconds.
    EXPECT_EQ(m_Notes, "abzyx");
}

TEST_F(TweenTest, ACallbackMayKillItsOwnSequenceAndStartAnother) {
    const auto replace = [this] {
        Tweens::KillAll();
        m_Owner.After(0, Note('n'));
    };
    m_Owner.NewSequence().Call(replace).Call(Note('x')).OnComplete(Note('y')).OnKill(Note('k'));
    m_Owner.After(0, Note('z'));
    RunFrames(3);
    // KillAll also ends the sequence that is calling it and the waiting z, so x, y and z stay out.
    // Only the kill callback and the new call are noted.
    EXPECT_EQ(m_Notes, "kn");
}

TEST_F(TweenTest, ItEndsSilentlyWithItsOwnerOrSubjectButOutlivesDeactivation) {
    SlideTo(10, 1).OnComplete(Note('x'));
    m_Owner.After(1.5f, Note('a'));
    m_Owner.After(3, Note('y')).OnKill(Note('z'));
    // Destroying the subject ends the slide, while switching the owner off leaves its delayed
    // calls running, so a still comes at 1.5 seconds. The owner goes at 2 seconds, before y is
    // due, and even the kill callback stays quiet.
    m_Object.Destroy();
    m_Owner.Owner().SetActive(false);
    RunSeconds(2);
    m_Owner.Owner().Destroy();
    RunSeconds(2);
    EXPECT_EQ(m_Notes, "a");
}

TEST_F(TweenTest, AThrowingCallIsLoggedAndTheSequenceGoesOn) {
    m_Owner.NewSequence().Call([] { throw std::runtime_error("broken call"); }).Call(Note('a'));
    RunFrames(1);
    EXPECT_TRUE(TakeError("broken call"));
    EXPECT_EQ(m_Notes, "a");
}

TEST_F(TweenTest, AKeptTweenRewindsSmoothlyAndPlaysAgain) {
    const Tween tween = m_Owner.NewSequence().Append(SlideTo(10, 1)).Call(Note('a')).KeepWhenDone();
    RunSeconds(2);
    tween.SmoothRewind();
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 5, 0.01f);
    RunSeconds(2);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play().Complete();
    EXPECT_EQ(X(), 10);
    // One a comes from the first run and one from Complete; rewinding over the call adds none.
    EXPECT_EQ(m_Notes, "aa");
}

TEST_F(TweenTest, ShakesPunchesAndEvenFlashesEndWhereTheyBegan) {
    float glow = 0;
    m_Object.SetPosition({3, 4});
    m_Owner.Animate(m_Object).ShakePosition(0.5f, 5, 50);
    m_Owner.Animate(m_Object).PunchRotation(-5, 0.5f);
    m_Owner.Animate(m_Owner).Value(glow, 1, 0.5f).Flashes(4);
    RunFrames(7);
    EXPECT_NE(m_Object.Position(), (Vec2{3, 4}));
    EXPECT_LT(m_Object.Rotation(), 0);
    // Four flashes in half a second last 7.5 frames each, so frame 7 is close to the first peak.
    // An even number of them ends back at 0.
    EXPECT_GT(glow, 0.9f);
    RunSeconds(1);
    EXPECT_EQ(m_Object.Position(), (Vec2{3, 4}));
    EXPECT_EQ(m_Object.Rotation(), 0);
    EXPECT_EQ(glow, 0);
}

}  // namespace
}  // namespace skarvel
