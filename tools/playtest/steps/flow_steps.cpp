/*
 * Plays the steps that steer a route as a whole: preparing preferences, getting from the title
 * into the game, waiting, checking conditions and taking pictures. Steps report failure by
 * throwing, and those that wait hand over to the session, which runs the frames. Picture steps
 * open a window, except while `afterFrame` is set, since an upset runs in a copy of the process
 * that cannot share one.
 */
#include "core/scene_names.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "script/conditions.h"
#include "steps/steps.h"
#include "watch/game_view.h"

namespace skarvel::steps {
namespace {

constexpr float START_PATIENCE_SECONDS = 120;
constexpr int FRAMES_BETWEEN_PRESSES = 20;

std::string PicturePath(const Session& session, Words& words) {
    return session.options.shots + "/" + words.Next() + ".png";
}

}  // namespace

void Save(Session& session, Words& words) {
    if (!session.IsBeforeFirstFrame()) throw RouteFailure("this must come before the first frame");
    const std::string key = words.Next();
    const std::string value = words.Rest();
    // A value that parses as an integer is stored as one, so a text of digits cannot be stored as
    // a string.
    if (const std::optional<int> number = ParseInt(value)) return Preferences::SetInt(key, *number);
    Preferences::SetString(key, value);
}

// Presses ENTER on every 20th frame outside the game, then waits until the hero takes input and
// stands on the ground.
void Start(Session& session, Words&) {
    const auto pressOn = [&session] {
        if (Scenes::Active() == scenes::IN_GAME) return;
        // So that a route does not depend on how many random numbers the title screen has drawn.
        Random::Seed(session.options.seed);
        // A press in the frame that loads the game would lay a bomb.
        if (Scenes::IsLoading() || session.journal.frames % FRAMES_BETWEEN_PRESSES != 0) return;
        for (const bool down : {true, false}) Input::Feed(KeyChange{Key::ENTER, down});
    };
    session.RunUntil([] { return GameView::IsPlaying() && GameView::IsGrounded(); }, pressOn, START_PATIENCE_SECONDS);
}

void Restart(Session& session, Words&) {
    session.Launch();
}

void Wait(Session& session, Words& words) {
    session.RunFrames(words.Count());
}

void Until(Session& session, Words& words) {
    RunUntilWritten(session, words);
    session.React();
}

void Expect(Session& session, Words& words) {
    if (!ReadCondition(words, session)()) throw RouteFailure("it is not so");
}

void Shot(Session& session, Words& words) {
    // The words are read even if no picture is taken, or `PlayStep` would find them left over and
    // fail.
    const std::string path = PicturePath(session, words);
    if (session.afterFrame) return;
    session.OpenWindow();
    WritePicture(Graphics::CaptureFrame(), path);
}

void Strip(Session& session, Words& words) {
    const std::string path = PicturePath(session, words);
    const int count = words.Count();
    const int framesApart = words.Count();
    // The strip takes a remainder by `framesApart`, and with a count of 0 it would be finished
    // before its first frame and write nothing.
    if (count == 0 || framesApart == 0) throw RouteFailure("neither number can be 0");
    if (session.afterFrame) return;
    session.OpenWindow();
    session.strips.emplace_back(path, count, framesApart);
}

}  // namespace skarvel::steps
