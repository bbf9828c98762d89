/*
 * Disturbs a running route at regular intervals and checks that the game can be brought back to a
 * playable state each time. The step itself only installs a callback in `session.afterFrame`. That
 * callback tries one disturbance after another, each inside `WouldHold`, followed by the "recover"
 * step. Failures are printed and counted in the journal, and the route goes on.
 */
#include <algorithm>

#include "core/scene_names.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "levels/flow/level_start.h"
#include "levels/flow/progress_record.h"
#include "script/conditions.h"
#include "steps/steps.h"
#include "watch/game_view.h"

namespace skarvel::steps {
namespace {

constexpr int PANEL_OPENING_FRAMES = 3;
/// Outlasts most of what runs on in real time behind the panel.
constexpr int LONG_PAUSE_FRAMES = 240;
constexpr int MONKEY_FRAMES = 600;

// By the focus and not by a key, since that works even while the game has the keys switched off.
void PauseFor(Session& session, int frames) {
    PlayStep(session, "unfocus");
    session.RunFrames(frames);
}

void Pause(Session& session) {
    session.Press(Control::ESCAPE);
    session.RunFrames(PANEL_OPENING_FRAMES);
}

// Whether the button was there is ignored, so without it this upset is just a pause.
void Reload(Session& session) {
    PauseFor(session, PANEL_OPENING_FRAMES);
    ClickIfInView(session, "rows/reload");
}

void Jump(Session& session) {
    // The dial refuses a group that a route has only been put into.
    LevelStart::Instance()->UpdateLevelCompletion(ProgressRecord::GEMS_LEFT, GameView::GroupName());
    // Taken before the pause, so that the list holds what sounded in play.
    const std::vector<int> loopsBefore = GameView::LoopsSounding();
    PauseFor(session, PANEL_OPENING_FRAMES);
    const int jumpsBefore = session.journal.CountLogged("Jumping to level");
    ClickIfInView(session, "dial/hub");
    RegainControl(session);
    // The log tells whether a jump took place. Without one, the old loops may rightly go on, so
    // they are not compared.
    if (session.journal.CountLogged("Jumping to level") == jumpsBefore) return;
    for (const int loop : GameView::LoopsSounding())
        if (std::ranges::count(loopsBefore, loop) > 0) throw RouteFailure("a loop has outlasted the jump");
}

void Quit(Session& session) {
    PauseFor(session, PANEL_OPENING_FRAMES);
    ClickIfInView(session, "rows/quit");
}

void LetMonkeyPlay(Session& session) {
    PlayStep(session, fmt::format("monkey {}", MONKEY_FRAMES));
}

struct Way {
    std::string_view name;
    void (*upset)(Session& session);
};

constexpr Way WAYS[] = {
    {"pause", Pause},   {"unfocus", [](Session& session) { PauseFor(session, LONG_PAUSE_FRAMES); }},
    {"reload", Reload}, {"jump", Jump},
    {"quit", Quit},     {"monkey", LetMonkeyPlay},
};

void UpsetACopy(Session& session, const Way& way) {
    // Put together before the trial, so that it describes the moment at which the upset began.
    const std::string moment =
        fmt::format("{} at frame {}, {}", way.name, session.journal.frames, GameView::Whereabouts());
    const bool held = session.WouldHold([&] {
        try {
            session.controls.Use(Device::KEYS);
            way.upset(session);
            PlayStep(session, "recover");
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{} ({})\n", failure.what(), GameView::Whereabouts());
            // Rethrown so that `WouldHold` learns of the failure; the catch is only there to print
            // where the game had got to.
            throw;
        }
    });
    // Also picks the next way, so it must go up whether or not the trial held.
    ++session.journal.upsets;
    if (held) return;
    ++session.journal.failedUpsets;
    fmt::print(stderr, "FAILED {}\n", moment);
}

}  // namespace

void Upset(Session& session, Words& words) {
    // Cleared first, so that "off" works even with a window open, and a faulty line leaves no
    // earlier upset running.
    session.afterFrame = {};
    if (words.Take("off")) return;
    if (Window::Current()) throw RouteFailure("a copy of the process cannot share the window that is open");

    std::vector<Way> ways;
    for (const std::string& name : Split(words.Next(), ',')) ways.push_back(Words(name).OneOf(WAYS));
    if (!words.Take("every")) throw RouteFailure("\"every\" and a number of frames must follow");
    // At least 1, since the callback takes a remainder by it.
    const int framesApart = std::max(words.Count(), 1);
    const Condition isWanted = words.Take("while") ? ReadCondition(words, session) : [] { return true; };

    session.afterFrame = [&session, ways, framesApart, isWanted, frames = 0]() mutable {
        // The counter comes last, so frames outside the game or without the condition are not
        // counted. With "every 10" the upsets fall on counted frames 0, 10, 20 and so on.
        if (Scenes::Active() != scenes::IN_GAME || !isWanted() || frames++ % framesApart != 0) return;
        UpsetACopy(session, ways[session.journal.upsets % ways.size()]);
    };
}

}  // namespace skarvel::steps
