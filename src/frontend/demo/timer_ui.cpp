/*
 * Counts whole seconds in a routine and compares them with two limits, one for the entire turn and
 * one for the time since the last input. Tick() updates both remainders, shows the warnings and
 * fires the matching event at zero, while OnFrame() watches the input and moves the shroud. The
 * two share idleShroud, idleStart and demoRemaining. A single instance, held in LiveTimer, is what
 * the static calls reach.
 */
#include "frontend/demo/timer_ui.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "player/player.h"

namespace skarvel {
namespace {

constexpr int SECONDS_PER_MINUTE = 60;
/// How much faster the shroud lifts than it falls.
constexpr float LIFT_FACTOR = 2;

struct LiveTimer {
    Ref<TimerUI> timer;
};

bool IsActive(const PlayerInput& input) {
    return Input::AnyHeld() || input.InputState() != PlayerInput::INPUTMOVEMENT::NONE || input.Action();
}

}  // namespace

void TimerUI::Describe(Schema<TimerUI>& schema) {
    schema.Field("m_Text", &TimerUI::m_Text)
        .Field("shroud", &TimerUI::shroud)
        .Field("idleSeconds", &TimerUI::idleSeconds)
        .Field("demoMinutes", &TimerUI::demoMinutes)
        .Field("idleWarningSeconds", &TimerUI::idleWarningSeconds)
        .Field("demoWarningSeconds", &TimerUI::demoWarningSeconds)
        .Field("shroudSpeed", &TimerUI::shroudSpeed)
        .Field("idleComplete", &TimerUI::idleComplete)
        .Field("demoComplete", &TimerUI::demoComplete)
        .Method("StartTimer", &TimerUI::StartCounting)
        .Method("ResetIdle", &TimerUI::RestartIdleCount)
        .Method("StopRoutine", &TimerUI::StopRoutine);
}

Ref<TimerUI> TimerUI::Instance() {
    return PerRun<LiveTimer>().timer;
}

void TimerUI::StartTimer() {
    if (TimerUI* timer = Instance()) timer->StartCounting();
}

void TimerUI::StopTimer() {
    if (TimerUI* timer = Instance()) timer->Owner().Destroy();
}

void TimerUI::ResetIdle() {
    if (TimerUI* timer = Instance()) timer->RestartIdleCount();
}

void TimerUI::OnCreate() {
    const MapImporter& importer = *LevelStart::Instance()->m_Importer;
    // A second timer destroys itself before it can replace the one that is registered, which
    // survives scene changes.
    if (Instance() || !importer.m_DemoMode || importer.m_TestMode) return Owner().Destroy();
    Owner().KeepAcrossScenes();
    PerRun<LiveTimer>().timer = this;
    // Taken before StartCounting() sets the alpha to 0; it is the limit the shroud darkens to.
    shroudCol = shroud->color;
    shroudStep = shroudSpeed * shroudCol.a;
    StartCounting();
}

void TimerUI::StartCounting() {
    Log::Info("Init Timer");
    // Ends a count that is still running, or two routines would both advance `seconds`.
    StopRoutine();
    running = true;
    seconds = minutes = idleStart = 0;
    m_Text->color.a = shroud->color.a = 0;
    routine = Start(Count());
}

void TimerUI::StopRoutine() {
    running = false;
    Component::StopRoutine(routine);
}

Routine TimerUI::Count() {
    while (running) {
        co_await Seconds(1);
        Tick();
    }
}

void TimerUI::Tick() {
    minutes = ++seconds / SECONDS_PER_MINUTE;
    // With idleSeconds 30 and the last input at second 100, the warning for 15 seconds starts at
    // 115 and the count reaches 0 at 130.
    idleRemaining = idleSeconds + idleStart - seconds;
    demoRemaining = demoMinutes * SECONDS_PER_MINUTE - seconds;
    idleShroud = false;

    // The end of the turn takes precedence: inside its warning the idle count is not looked at, so
    // it can neither show its text nor fire. With 10 minutes and a warning of 60 seconds this
    // holds from second 540, shown as 1:00.
    if (demoRemaining <= demoWarningSeconds) {
        Warn("demo ends in ", demoRemaining,
             fmt::format("{}:{:02}", demoRemaining / SECONDS_PER_MINUTE, demoRemaining % SECONDS_PER_MINUTE));
        if (minutes == demoMinutes) Finish("Demo Timer Complete", demoComplete);
    } else if (idleRemaining <= idleWarningSeconds) {
        Warn("demo reset in ", idleRemaining, fmt::format("{:02}", idleRemaining % SECONDS_PER_MINUTE));
        idleShroud = true;
        if (idleRemaining == 0) Finish("Idle Timer Complete", idleComplete);
    }
}

void TimerUI::Warn(const std::string& words, int remainingSeconds, const std::string& shown) {
    // Even seconds are red and odd ones plain, so the number blinks as it counts down.
    m_Text->text = words + (remainingSeconds % 2 == 0 ? "<color=red>" + shown + "</color>" : shown);
    m_Text->color = Color::WHITE;
}

void TimerUI::Finish(const char* logLine, const Event& event) {
    Log::Info("{}", logLine);
    // Cleared before the event, so that a listener that starts the count again does not have its
    // `running` undone. It also ends the loop in Count().
    running = false;
    event.Invoke();
}

void TimerUI::OnFrame() {
    const Player* player = LevelStart::Instance()->Hero();
    // Without a player no input counts as activity, and the shroud stays as it is.
    if (!player) return;
    if (IsActive(*player->m_InputController)) NoticeActivity();
    MoveShroud();
}

void TimerUI::NoticeActivity() {
    idleShroud = false;
    RestartIdleCount();
    // Input takes away an idle warning, but the countdown to the end of the turn stays on screen.
    if (demoRemaining > demoWarningSeconds) m_Text->color.a = 0;
}

void TimerUI::MoveShroud() {
    // Moves by a fixed step a frame: with shroudSpeed 0.01 the shroud takes about 100 frames to
    // darken fully and 50 to clear.
    shroud->color.a = Clamp(shroud->color.a + (idleShroud ? shroudStep : -LIFT_FACTOR * shroudStep), 0.0f, shroudCol.a);
}

}  // namespace skarvel
