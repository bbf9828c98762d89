/*
 * Decides what the hero does next against the final boss. Minions come first, then the head while
 * the boss is stunned, and otherwise the gems. Each turn ends in one stunt or one short approach
 * by the Fighter, which weighs the risk, and the next turn judges the scene anew.
 */
#include "bosses/final/boss_controller.h"
#include "bosses/final/boss_head.h"
#include "bosses/final/boss_weak_point.h"
#include "fight/boss_view.h"
#include "fight/tactics.h"
#include "player/bomb.h"

namespace skarvel {
namespace {

constexpr float NEAR_ENOUGH = 9;
constexpr float ONE_BOMB_REACH = 44;  // The height of a gem that a bomb on the floor still reaches.
constexpr float BOMB_SERVES_WITHIN = 20;
constexpr float KICK_AT_HEAD_FROM = 72;
constexpr float IDLES_WITHIN = 110;
constexpr int TALLEST_KICKED_STACK = 4;

bool HasBombUnder(const BossWeakPoint& gem) {
    // Only the horizontal distance counts, so a bomb on the floor serves a gem high above it.
    return std::ranges::any_of(BossView::Loose<Bomb>(), [&gem](const Bomb* bomb) {
        return std::abs(bomb->Position().x - gem.Position().x) < BOMB_SERVES_WITHIN;
    });
}

/// Null when every gem is seen to.
const BossWeakPoint* NearestGem(float x, const BossWeakPoint* except = nullptr) {
    const BossWeakPoint* nearest = nullptr;
    for (const BossWeakPoint* gem : BossView::Cindermoth()->Owner().GetAllAtOrBelow<BossWeakPoint>()) {
        // Gems that a bomb already serves are passed over, which sends the hero on to the next
        // one.
        if (gem == except || !gem->IsShown() || HasBombUnder(*gem)) continue;
        if (!nearest || std::abs(gem->Position().x - x) < std::abs(nearest->Position().x - x)) nearest = gem;
    }
    return nearest;
}

int DirectionOf(float offset) {
    return offset < 0 ? -1 : 1;
}

bool KickAtMinion(Fighter& fighter) {
    // One bomb at a time, since another could be in the way of the kick.
    if (!BossView::Loose<Bomb>().empty()) return false;
    // The lowest stack that works wins, and each height is tried to both sides.
    for (int bombs = 1; bombs <= TALLEST_KICKED_STACK; ++bombs)
        for (int side : {-1, 1})
            if (fighter.TryOnMinion({.bombs = bombs, .stepDirection = side, .kick = true})) return true;
    return false;
}

void AttackHead(Fighter& fighter, const BossController& boss) {
    const int side = DirectionOf(fighter.Position().x - boss.Position().x);
    const bool isDown = boss.Part<BossHead>(BossController::HEAD).IsKillable();
    // The hero steps off away from the boss and then kicks back the other way, towards the head.
    if (isDown && BossView::Loose<Bomb>().empty() && fighter.Try({.bombs = 1, .stepDirection = side, .kick = true}))
        return;
    fighter.Approach(boss.Position().x + KICK_AT_HEAD_FROM * side);
}

void AttackGems(Fighter& fighter, const BossController& boss) {
    const Vec2 hero = fighter.Position();
    const BossWeakPoint* gem = NearestGem(hero.x);
    // Within 110 units of the boss the goal is the hero's own place, so it moves only to dodge.
    if (!gem)
        return fighter.Approach(Clamp(hero.x, boss.Position().x - IDLES_WITHIN, boss.Position().x + IDLES_WITHIN));
    if (std::abs(gem->Position().x - hero.x) < NEAR_ENOUGH) {
        const BossWeakPoint* next = NearestGem(hero.x, gem);
        const int onward = DirectionOf((next ? next->Position() : boss.Position()).x - hero.x);
        // A gem 50 units above the hero takes two bombs, one 40 units above it takes one.
        const int bombs = gem->Position().y - hero.y > ONE_BOMB_REACH ? 2 : 1;
        // Stepping off towards the next gem, or towards the boss if none is left, saves a walk;
        // the other side is the fallback.
        if (fighter.Try({bombs, onward}) || fighter.Try({bombs, -onward})) return;
    }
    fighter.Approach(gem->Position().x);
}

}  // namespace

void FightCindermoth(Fighter& fighter, const BossController& boss) {
    if (KickAtMinion(fighter)) return;
    boss.Phase() == BossController::EPHASE::STUNNED ? AttackHead(fighter, boss) : AttackGems(fighter, boss);
}

}  // namespace skarvel
