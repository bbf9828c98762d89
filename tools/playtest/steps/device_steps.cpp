/*
 * Plays the steps that act on the game through its input devices: keys, taps, clicks, drags, raw
 * finger and stick events, and loss of focus. Named controls go through `session.controls`, while
 * the rest feed events to `Input` themselves. Taps, clicks and drags share one stroke that runs
 * frames between its events, so the game sees them apart. The raw finger and stick steps run no
 * frames, so their events wait for a later step that does.
 */
#include "engine/input/input.h"
#include "steps/steps.h"
#include "watch/game_view.h"

namespace skarvel::steps {
namespace {

struct NamedDevice {
    std::string_view name;
    Device device;
};
constexpr NamedDevice DEVICES[] = {
    {"keys", Device::KEYS}, {"gamepad", Device::GAMEPAD}, {"touch", Device::TOUCH}, {"mouse", Device::MOUSE}};

struct NamedPhase {
    std::string_view name;
    TouchPhase phase;
};
constexpr NamedPhase PHASES[] = {{"down", TouchPhase::BEGAN},
                                 {"move", TouchPhase::MOVED},
                                 {"up", TouchPhase::ENDED},
                                 {"cancel", TouchPhase::CANCELLED}};

// Braces evaluate from left to right, so x is read before y; as plain function arguments the two
// reads would have no fixed order.
Vec2 ReadPoint(Words& words) {
    return {words.Number(), words.Number()};
}

void FrameWith(Session& session, const InputEvent& event) {
    Input::Feed(event);
    session.RunFrames();
}

// With `frames` 4 the finger moves at shares 0.25, 0.5, 0.75 and 1 between going down and going
// up. With 0 the loop is skipped, which also avoids the division by zero, and the stroke is a
// plain tap.
void Stroke(Session& session, Vec2 from, Vec2 to, int frames) {
    const int finger = session.controls.PointingFinger();
    FrameWith(session, Touch{finger, TouchPhase::BEGAN, from});
    for (int frame = 1; frame <= frames; ++frame) {
        const float share = static_cast<float>(frame) / static_cast<float>(frames);
        FrameWith(session, Touch{finger, TouchPhase::MOVED, Lerp(from, to, share)});
    }
    FrameWith(session, Touch{finger, TouchPhase::ENDED, to});
}

}  // namespace

void UseDevice(Session& session, Words& words) {
    session.controls.Use(words.OneOf(DEVICES).device);
}

void Press(Session& session, Words& words) {
    session.Press(ReadControl(words));
}

void Hold(Session& session, Words& words) {
    const Control control = ReadControl(words);
    session.controls.Set(control, true);
    // With no more words the control stays down after the step, so that later steps can run while
    // it is held.
    if (words.IsEmpty()) return;

    if (words.Take("until")) {
        RunUntilWritten(session, words);
    } else {
        session.RunFrames(words.Count());
    }
    session.controls.Set(control, false);
}

void Release(Session& session, Words&) {
    session.controls.ReleaseAll();
}

void TypeKey(Session& session, Words& words) {
    const std::optional<Key> key = KeyNamed(words.Rest());
    if (!key) throw RouteFailure("there is no such key");
    for (const bool down : {true, false}) FrameWith(session, KeyChange{*key, down});
}

void Tap(Session& session, Words& words) {
    const Vec2 point = ReadPoint(words);
    Stroke(session, point, point, 0);
}

// Reports a missing button instead of throwing, since some callers try several buttons or can do
// without one. `Click` turns the same answer into a failure.
bool ClickIfInView(Session& session, std::string_view pathEnd) {
    const std::optional<Vec2> point = GameView::ButtonOnScreen(pathEnd);
    if (point) Stroke(session, *point, *point, 0);
    return point.has_value();
}

void Click(Session& session, Words& words) {
    if (!ClickIfInView(session, words.Next())) throw RouteFailure("no such button is in view");
}

void Drag(Session& session, Words& words) {
    const Vec2 from = ReadPoint(words);
    const Vec2 to = ReadPoint(words);
    Stroke(session, from, to, words.Count());
}

// Runs no frame, so several fingers can change before the game next looks. The words are read in
// the order of the braces: finger, phase, point.
void Finger(Session&, Words& words) {
    Input::Feed(Touch{words.Count(), words.OneOf(PHASES).phase, ReadPoint(words)});
}

void Stick(Session&, Words& words) {
    Input::Feed(PadAxisChange{PadAxis::LEFT_X, words.Number()});
    Input::Feed(PadAxisChange{PadAxis::LEFT_Y, words.Number()});
}

void LoseFocus(Session& session, Words&) {
    for (const bool paused : {true, false}) {
        session.Game().SetSystemPaused(paused);
        session.RunFrames();
    }
}

}  // namespace skarvel::steps
