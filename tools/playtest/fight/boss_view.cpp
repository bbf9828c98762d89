/*
 * Finds the boss in the hero's room and puts its condition into a word and a number. Each question
 * searches the room anew, so no pointer is kept from one call to the next. The midboss is asked
 * for first, then the final boss, and with neither about the answers are "gone" and 0.
 */
#include "fight/boss_view.h"

#include "bosses/final/boss_controller.h"
#include "bosses/mid/midboss.h"
#include "watch/game_view.h"

namespace skarvel {
namespace {

template <class Boss>
const Boss* FindBoss() {
    // The boss is sought under the room's child "a", and one that is not running counts as absent.
    const Ref<Object> room = GameView::Room();
    const Ref<Object> actors = room ? room->FindChild("a") : nullptr;
    const Ref<Boss> boss = actors ? actors->GetAtOrBelow<Boss>() : nullptr;
    return boss && boss->IsRunning() ? boss : nullptr;
}

std::string_view DoingOf(const Midboss& boss) {
    // Indexed by the state's number, so the words must keep the order of that enum.
    constexpr std::array BY_STATE{"asleep", "waking", "jumping", "charging", "open", "spitting", "hurt", "dying"};
    if (!boss.IsAwake()) return "asleep";
    return boss.IsDazed() ? "dazed" : BY_STATE[static_cast<int>(boss.State())];
}

std::string_view DoingOf(const BossController& boss) {
    constexpr std::array BY_PHASE{"asleep", "waking", "resting", "", "stunned"};
    if (boss.IsBeaten()) return "dying";
    // The firing phase is told by its last attack instead of by the table.
    if (boss.Phase() != BossController::EPHASE::FIRING) return BY_PHASE[static_cast<int>(boss.Phase())];
    if (boss.LastAttack() == &BossController::AttackPattern1) return "lobbing";
    if (boss.LastAttack() == &BossController::AttackPattern2) return "aiming";
    if (boss.LastAttack() == &BossController::AttackPattern3) return "beaming";
    return boss.LastAttack() ? "hatching" : "resting";
}

}  // namespace

const Midboss* BossView::Gnarlnut() {
    return FindBoss<Midboss>();
}

const BossController* BossView::Cindermoth() {
    return FindBoss<BossController>();
}

std::string_view BossView::Doing() {
    return Gnarlnut() ? DoingOf(*Gnarlnut()) : Cindermoth() ? DoingOf(*Cindermoth()) : "gone";
}

Object* BossView::ShotsHolder() {
    const BossController* boss = Cindermoth();
    return boss ? boss->Owner().FindChild("shots") : nullptr;
}

int BossView::HitsTaken() {
    // The midboss's phase counts from 1, so phase 3 means 2 hits.
    return Gnarlnut() ? Gnarlnut()->Phase() - 1 : Cindermoth() ? Cindermoth()->HitsTaken() : 0;
}

}  // namespace skarvel
