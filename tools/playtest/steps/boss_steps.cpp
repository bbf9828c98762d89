#include "engine/base/clock.h"
#include "fight/boss_view.h"
#include "fight/tactics.h"
#include "script/conditions.h"
#include "steps/steps.h"

namespace skarvel::steps {
namespace {

constexpr float LONGEST_FIGHT_SECONDS = 300;
constexpr int MOST_TRIALS = 24;

using Move = void (*)(Fighter& fighter);

void KeepSafe(Fighter& fighter) {
    fighter.Approach(fighter.Position().x);
}

/// The condition is looked at between moves, which take from two frames to a few seconds.
void MoveUntil(Session& session, const Condition& condition, float limitSeconds, Move move, int mood) {
    const double deadline = Clock::RealNow() + limitSeconds;
    Fighter fighter(session, mood);
    while (!condition()) {
        if (Clock::RealNow() > deadline) throw RouteFailure("the fight did not come to that in time");
        move(fighter);
    }
    session.controls.Steer(0);
}

// The fighter loses now and then, as a player does, and a route must hold for any seed. So it first looks for a mood
// that wins. When there is none, the last one is played to show how it fails.
void MoveUntilWritten(Session& session, Words& words, Move move) {
    if (!words.Take("until")) throw RouteFailure("\"until\" and a condition must follow");
    const Condition condition = ReadCondition(words, session);
    const float limitSeconds = words.Take("within") ? words.Number() : LONGEST_FIGHT_SECONDS;
    int trial = 0;
    const auto play = [&] { MoveUntil(session, condition, limitSeconds, move, trial); };
    while (trial < MOST_TRIALS && !session.WouldHold(play)) ++trial;
    play();
}

}  // namespace

void Fight(Session& session, Words& words) {
    MoveUntilWritten(session, words, [](Fighter& fighter) {
        if (BossView::Gnarlnut()) return FightGnarlnut(fighter, *BossView::Gnarlnut());
        if (BossView::Cindermoth()) return FightCindermoth(fighter, *BossView::Cindermoth());
        KeepSafe(fighter);
    });
}

void Dodge(Session& session, Words& words) {
    MoveUntilWritten(session, words, KeepSafe);
}

}  // namespace skarvel::steps
