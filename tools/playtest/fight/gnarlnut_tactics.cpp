#include "bosses/mid/midboss.h"
#include "engine/physics/body.h"
#include "fight/boss_view.h"
#include "fight/tactics.h"
#include "player/bomb.h"

namespace skarvel {
namespace {

using State = Midboss::STATE;

constexpr int BOMBS_TO_LEDGE = 5;
constexpr int BOMBS_TO_EYE = 3;
constexpr float CLIMB_FROM_WALL = 26;  // Under a ledge, which leaves room to get clear of the stack on top.
constexpr float WAIT_FROM_WALL = 66;
constexpr float KEEP_CLEAR = 56;            // Of the boss's middle.
constexpr float SPIKE_BALLS_LAND_AT = 106;  // A bomb that lies there takes each as it is thrown.
constexpr float CLEAR_OF_BLAST = 34;
constexpr float NEAR_ENOUGH = 5;
constexpr float RUN_UNDER_WITHIN = 160;
constexpr float LURE_DISTANCE = 120;
constexpr float RISING_FROM_SPEED = 100;

/// In a jump, or thrown back by the wall.
bool IsRising(const Midboss& boss) {
    return boss.Part<Body>().Velocity().y > RISING_FROM_SPEED;
}

/// Waits on the ledge at that side until the condition holds, then walks off it and on over whatever lies below.
void Shelter(Fighter& fighter, int side, const Condition& isOver) {
    const float wallX = side < 0 ? fighter.Floor().left : fighter.Floor().right;
    const auto fromWall = [&] { return std::abs(fighter.Position().x - wallX); };
    fighter.WalkUntil(side, [&] { return fromWall() < CLIMB_FROM_WALL; });
    fighter.Lay(BOMBS_TO_LEDGE);
    fighter.WalkUntil(-side, [&] { return fromWall() > WAIT_FROM_WALL; });
    fighter.WalkUntil(0, isOver);
    fighter.WalkUntil(-side, [&] { return fighter.Position().y < fighter.Floor().floor + 1; });
}

void AttackEye(Fighter& fighter, const Midboss& boss) {
    const int facing = static_cast<int>(boss.Facing());
    const float frontX = boss.Position().x + KEEP_CLEAR * facing;
    const bool isClear = (fighter.Position().x - frontX) * facing > KEEP_CLEAR / 2;
    const float standX = boss.Position().x + SPIKE_BALLS_LAND_AT * facing;
    const bool expectsSpikeBall = boss.Phase() == Midboss::LAST_PHASE && boss.State() == State::VULNERABLE;
    if (!BossView::Loose<Bomb>().empty()) return fighter.Approach(standX + CLEAR_OF_BLAST * facing);
    if (boss.IsDazed()) {
        if (isClear && fighter.Try({.bombs = BOMBS_TO_EYE, .stepDirection = facing, .kick = true})) return;
    } else if (expectsSpikeBall && std::abs(fighter.Position().x - standX) < NEAR_ENOUGH) {
        if (fighter.Try({.bombs = 1, .stepDirection = facing})) return;
    }
    fighter.Approach(standX, facing > 0 ? frontX : fighter.Floor().left, facing > 0 ? fighter.Floor().right : frontX);
}

/// It jumps for as long as the hero is in front of it.
void GetBehind(Fighter& fighter, const Midboss& boss) {
    const int facing = static_cast<int>(boss.Facing());
    const auto ahead = [&] { return (fighter.Position().x - boss.Position().x) * facing; };
    if (ahead() < 0) return Shelter(fighter, -facing, [&boss] { return IsRising(boss); });
    if (IsRising(boss) && ahead() < RUN_UNDER_WITHIN)
        return fighter.WalkUntil(-facing, [&] { return ahead() < -KEEP_CLEAR; });
    fighter.Approach(boss.Position().x + LURE_DISTANCE * facing);
}

}  // namespace

void FightGnarlnut(Fighter& fighter, const Midboss& boss) {
    const int facing = static_cast<int>(boss.Facing());
    switch (boss.State()) {
        case State::INTRO:
            return Shelter(fighter, facing, [&boss] { return IsRising(boss); });
        case State::SHOOTING:
            return Shelter(fighter, facing, [&boss] { return boss.State() != State::SHOOTING; });
        case State::JUMPING:
            return GetBehind(fighter, boss);
        default:
            return AttackEye(fighter, boss);
    }
}

}  // namespace skarvel
