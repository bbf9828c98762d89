#include "conditions.h"
#include "engine/base/clock.h"
#include "fight/boss_view.h"
#include "fight/tactics.h"
#include "steps/steps.h"

namespace skarvel::steps {
namespace {

constexpr float LONGEST_FIGHT_SECONDS = 300;

/// The condition is looked at between moves, which take from two frames to a few seconds.
void MoveUntilWritten(Session& session, Words& words, void (*move)(Fighter& fighter)) {
    if (!words.Take("until")) throw RouteFailure("\"until\" and a condition must follow");
    const Condition condition = ReadCondition(words, session);
    const double deadline = Clock::RealNow() + LONGEST_FIGHT_SECONDS;
    Fighter fighter(session);
    while (!condition()) {
        if (Clock::RealNow() > deadline) throw RouteFailure("the fight did not come to that");
        move(fighter);
    }
    session.controls.Steer(0);
}

void KeepSafe(Fighter& fighter) {
    fighter.Approach(fighter.Position().x);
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
