#include <algorithm>

#include "core/scene_names.h"
#include "engine/base/clock.h"
#include "engine/scene/scenes.h"
#include "steps/steps.h"
#include "watch/game_view.h"

namespace skarvel::steps {
namespace {

/// The ending and the credits may lie on the way.
constexpr float PATIENCE_SECONDS = 150;
constexpr int FRAMES_BETWEEN_NUDGES = 30;
/// Longer than any wait between the player's choice and the moment that the game acts on it.
constexpr int STEADY_FRAMES = 45;
constexpr int TITLE_SETTLING_FRAMES = 90;

/// What keeps the player from playing; empty when nothing does.
std::string_view Hindrance() {
    if (!GameView::IsPlaying()) return "the hero takes no input";
    if (!GameView::IsHeroVisible()) return "the hero is invisible";
    if (!GameView::IsPictureClear()) return "the picture is dark";
    if (Clock::Scale() != 1) return "time is out of step";
    return "";
}

/// The one thing that a player who wants to play would do now, which may be to wait.
void Nudge(Session& session) {
    if (Scenes::Active() == scenes::IN_GAME) {
        if (GameView::IsPaused()) session.Press(Control::ESCAPE);
        if (GameView::IsGameOver()) session.Press(Control::ACTION);
        return;
    }
    for (const char* button : {"keep", "sheet/leave", "sheet/back", "menu/start"})
        if (ClickIfInView(session, button)) return;
    session.Press(Control::ACTION);
}

void LeaveForTitle(Session& session) {
    session.Press(Control::ESCAPE);
    if (!GameView::IsPaused()) throw RouteFailure("the game cannot be paused");
    for (const Control control : {Control::UP, Control::ACTION}) session.Press(control);
    session.RunUntil([] { return Scenes::Active() == scenes::MAIN_MENU; });
    session.RunFrames(TITLE_SETTLING_FRAMES);
    if (!GameView::IsPictureClear()) throw RouteFailure("the title is dark");
    if (!GameView::LoopsSounding().empty()) throw RouteFailure("a loop of the game sounds on the title");
}

}  // namespace

void RegainControl(Session& session) {
    session.controls.Use(Device::KEYS);
    const int deadline = session.journal.frames + static_cast<int>(PATIENCE_SECONDS * Clock::FRAMES_PER_SECOND);
    for (int steadyFrames = 0; steadyFrames < STEADY_FRAMES;) {
        const std::string_view hindrance = Hindrance();
        if (session.journal.frames > deadline && !hindrance.empty()) throw RouteFailure(std::string(hindrance));
        steadyFrames = hindrance.empty() ? steadyFrames + 1 : 0;
        if (session.journal.frames % FRAMES_BETWEEN_NUDGES == 0) Nudge(session);
        session.RunFrames();
    }
}

void Recover(Session& session, Words&) {
    RegainControl(session);
    LeaveForTitle(session);
}

}  // namespace skarvel::steps
