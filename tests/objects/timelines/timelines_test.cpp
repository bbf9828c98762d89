/*
 * Plays timed events and tweens on an object that has a Notebook and checks when their events fire
 * and what the object looks like by then. Rhythm() turns time into text by running 30 frames per
 * digit, so a firing at 0.7 seconds shows up in the second digit. Some timelines start by
 * themselves through m_PlayOnAwake, others through a call or a broadcast that carries their id.
 */
#include "core/bus/messenger.h"
#include "engine/render/sprite_renderer.h"
#include "objects/timelines/timed_event.h"
#include "objects/timelines/timed_sequence.h"
#include "objects/timelines/tween_colour.h"
#include "objects/timelines/tween_sequence.h"
#include "support/game_test.h"
#include "support/notebook.h"

namespace skarvel {
namespace {

class TimelinesTest : public GameTest {
protected:
    TimelinesTest() { ComponentTypes::Add<Notebook>(); }

    static Object& MakeWith(const std::string& component) {
        return Make("Timeline: {components: {Notebook: {}, SpriteRenderer: {}, " + component + "}}");
    }
    /// One letter for each half second: how often the notebook was written in.
    std::string Rhythm(const Object& object, int halfSeconds) {
        std::string rhythm;
        // What was written before the call doesn't count, so a timer may have fired earlier. Notes
        // have to be one character long for a digit to mean a number of firings.
        for (size_t before = NotesOf(object).size(); halfSeconds-- > 0; before = NotesOf(object).size()) {
            RunFrames(30);
            rhythm += std::to_string(NotesOf(object).size() - before);
        }
        return rhythm;
    }
};

TEST_F(TimelinesTest, TimersFireInTheirRhythm) {
    const std::string event = "TimedEvent: {m_Events: [{";
    const std::string loop = "TimedSequence: {m_Sequences: [{";
    // Without further settings a timer fires at 0.7, 1.7, 2.7 and 3.7, which fall into the second,
    // fourth, sixth and eighth half second. Waiting for the loop moves the first of three firings
    // to 1.7.
    const std::pair<std::string, const char*> cases[] = {
        {event, "01010101"},
        {event + "m_OneShot: true, ", "01000000"},
        {loop + "m_LoopCount: 3, ", "01010100"},
        {loop + "m_LoopCount: 3, m_WaitForLoop: true, ", "00010101"},
        {loop + "m_OnlyWhenPlayerInRoom: true, ", "00000000"},
    };
    for (const auto& [start, rhythm] : cases) {
        const Object& timer =
            MakeWith(start + "m_PlayOnAwake: true, m_DelayedStart: 0.7, m_Frequency: 1, m_Event: [Notebook.Note x]}]}");
        EXPECT_EQ(Rhythm(timer, 8), rhythm) << start;
    }
}

TEST_F(TimelinesTest, ATimerPlayedTwiceRunsTwiceAndStopsWithoutItsNamesake) {
    const std::string yaml =
        "TimedEvent: {m_Events: [{m_EventName: beat, m_DelayedStart: 0.2, m_Frequency: 0.5, m_Event: [Notebook.Note "
        "x]}]}";
    const Object& doubled = MakeWith(yaml);
    const Object& namesake = MakeWith(yaml);
    doubled.Get<TimedEvent>()->Play("beat");
    doubled.Get<TimedEvent>()->Play("beat");
    namesake.Get<TimedEvent>()->PlayAll();
    // One run fires at 0.2 and 0.7, once in each half second; two runs side by side double that.
    EXPECT_EQ(Rhythm(doubled, 2), "22");
    doubled.Get<TimedEvent>()->Stop();
    EXPECT_EQ(Rhythm(doubled, 2), "00");
    EXPECT_EQ(Rhythm(namesake, 2), "11");
}

TEST_F(TimelinesTest, ALoopStoppedNeverFiresAgainHoweverOftenItWasStarted) {
    // Frames after each start: both within the delay, or each long enough to loop.
    for (const int frames : {5, 60}) {
        const Object& timer = MakeWith(
            "TimedSequence: {m_Sequences: [{m_DelayedStart: 0.7, m_Frequency: 1, m_Event: [Notebook.Note x]}]}");
        TimedSequence& loops = *timer.Get<TimedSequence>();
        for (int start = 0; start < 2; ++start) {
            loops.StartSequenceAll();
            RunFrames(frames);
        }
        // With 5 frames this comes at frame 10, before the delay of 42 frames is over. With 60 it
        // comes at frame 120, after the first firing and inside a loop.
        loops.StopAll();
        EXPECT_EQ(Rhythm(timer, 6), "000000") << frames;
    }
}

TEST_F(TimelinesTest, ATimelineStoppedOrSwitchedOffInItsDelayWaitsItAfresh) {
    for (const bool switchedOff : {false, true}) {
        Object& mover = MakeWith(R"(TweenSequence: {m_SequenceID: go, m_PlayOnAwake: true, m_StartDelay: 1,
            m_TweenSequence: [{m_Target: ., m_EndPoint: [40, 0], m_Duration: 0.5}]})");
        TweenSequence& timeline = *mover.Get<TweenSequence>();
        RunSeconds(0.5f);
        switchedOff ? timeline.SetEnabled(false) : timeline.Stop();
        RunSeconds(0.8f);
        // By now 1.3 seconds have gone by, more than the delay of 1, so a delay that ran on would
        // have moved it.
        EXPECT_EQ(mover.Position().x, 0) << switchedOff;

        timeline.SetEnabled(true);
        RunSeconds(1.6f);
        EXPECT_EQ(mover.Position().x, 40) << switchedOff;
    }
}

TEST_F(TimelinesTest, AColourComesBackByItselfOrWhenStopped) {
    // The YAML anchor gives both sequences the same tween to black; they differ in the rewind
    // alone.
    const Object& sprite = MakeWith(R"(TweenColour: {m_Tweens: [
        {m_SequenceID: flash, m_SmoothRewindOnComplete: true, m_TweenObjects: &black [{m_Target: ., m_Duration: 0.5, m_EndColor: black}]},
        {m_SequenceID: char, m_TweenObjects: *black}]})");
    const Color& color = sprite.Get<SpriteRenderer>()->color;
    Messenger<std::string>::Broadcast("PlayColorSequence", "flash");
    RunSeconds(0.5f);
    EXPECT_EQ(color, Color::BLACK);
    RunSeconds(1);
    EXPECT_EQ(color, Color::WHITE);

    Messenger<std::string>::Broadcast("PlayColorSequence", "char");
    RunSeconds(2);
    EXPECT_EQ(color, Color::BLACK);
    sprite.Get<TweenColour>()->Stop("char");
    EXPECT_EQ(color, Color::WHITE);
}

TEST_F(TimelinesTest, ATimelineAnswersOnlyItsOwnIdAndFiresAfterAllEarlierTweens) {
    const Object& mover = MakeWith(R"(TweenSequence: {m_SequenceID: go, m_TweenSequence: [
        {m_Target: ., m_EndPoint: [40, 0], m_Duration: 2},
        {m_Target: ., m_TweenType: ROTATE, m_StartTime: 0.5, m_EndPoint: [0, 0, 270], m_Duration: 1, m_Event: [Notebook.Note x]}]})");
    // This is start plus duration of the last tween, 0.5 + 1, although the first one runs until 2.
    EXPECT_EQ(mover.Get<TweenSequence>()->GetSequenceLength(), 1.5f);
    Messenger<std::string>::Broadcast("PlaySequence", "other");
    RunSeconds(1);
    Messenger<std::string>::Broadcast("PlaySequence", "go");
    RunSeconds(1);
    EXPECT_NEAR(mover.Position().x, 20, 0.01f);
    // 270 is reached the short way round, as -90, so halfway it stands at -45, which reads as 315.
    EXPECT_NEAR(mover.Rotation(), 315, 0.01f);

    mover.Get<TweenSequence>()->Reset();
    EXPECT_EQ(mover.Position().x, 0);
    // The timeline runs from its beginning again, and the note waits for the first tween's end at
    // 2 seconds, although its own tween is over at 1.5.
    EXPECT_EQ(Rhythm(mover, 5), "00010");
}

}  // namespace
}  // namespace skarvel
