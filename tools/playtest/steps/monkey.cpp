/*
 * Plays random input for a given number of frames, to bring the game into states that no written
 * route would reach. A weighted table says what it may do, and after each act it rests for a
 * random number of frames. Its random stream is its own and starts from the session's seed and
 * frame count, so the same route with the same seed acts alike.
 */
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "steps/steps.h"
#include "watch/game_view.h"

namespace skarvel::steps {
namespace {

constexpr int LONGEST_REST_FRAMES = 20;
constexpr int WHIMS_PER_PAUSE = 8;  ///< On average; else it would spend half its time in the menu.
constexpr int STRAY_FINGER = 2;

/// Down now, and up a frame later.
void Poke(Controls& controls, Control control) {
    for (const bool down : {true, false}) controls.Set(control, down);
}

void TapAnywhere(Session&, RandomStream& random) {
    const Vec2 place{random.Range(0, 1), random.Range(0, 1)};
    for (const TouchPhase phase : {TouchPhase::BEGAN, TouchPhase::ENDED})
        Input::Feed(Touch{STRAY_FINGER, phase, place});
}

void LookAway(Session& session, RandomStream&) {
    for (const bool paused : {true, false}) session.Game().SetSystemPaused(paused);
}

template <Control CONTROL>
void PokeAt(Session& session, RandomStream&) {
    Poke(session.controls, CONTROL);
}

// A weight counts only in relation to the sum of the table, which is 185: steering comes up in 70
// of 185 picks.
struct Whim {
    int weight;
    void (*follow)(Session& session, RandomStream& random);
};

constexpr Whim WHIMS[] = {
    {70, [](Session& session, RandomStream& random) { session.controls.Steer(random.Int(-1, 2)); }},
    {60, PokeAt<Control::ACTION>},
    {12, PokeAt<Control::ACTION2>},
    {12, PokeAt<Control::UP>},
    {16, PokeAt<Control::DOWN>},
    {4, PokeAt<Control::ESCAPE>},
    {10, TapAnywhere},
    {1, LookAway},
};

// Each entry owns as many tickets as its weight. Ticket 75 passes the first entry, leaving 5,
// which is below 60, so ACTION is picked. A ticket must stay below the total, or the loop would
// run past the table.
const Whim& PickWhim(RandomStream& random) {
    int total = 0;
    for (const Whim& whim : WHIMS) total += whim.weight;
    const Whim* whim = WHIMS;
    for (int ticket = random.Int(0, total); ticket >= whim->weight; ++whim) ticket -= whim->weight;
    return *whim;
}

}  // namespace

void Monkey(Session& session, Words& words) {
    RandomStream random(session.options.seed + session.journal.frames);
    session.OpenWindow();  // It may ask the pause menu for a picture.
    int restFrames = 0;
    for (int left = words.Count(); left > 0; --left) {
        // Starts at 0, so the first frame acts. A rest of 3 then lets three frames pass before the
        // next act.
        if (restFrames-- == 0) {
            const bool tiresOfPause = GameView::IsPaused() && random.Int(0, WHIMS_PER_PAUSE) == 0;
            (tiresOfPause ? PokeAt<Control::ESCAPE> : PickWhim(random).follow)(session, random);
            restFrames = random.Int(0, LONGEST_REST_FRAMES);
        }
        session.RunFrames();
        if (Application::IsQuitting()) session.Launch();  // It cannot tell a quit button from any other.
    }
    // Steering may still be held from the last whim and would leak into the next step.
    session.controls.ReleaseAll();
}

}  // namespace skarvel::steps
