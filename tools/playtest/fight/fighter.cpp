/*
 * Picks the hero's moves by playing them through in a forecast before the controls are touched.
 * LookAround starts a forecast from the present, BestWalk compares many short walks in it, and
 * Imagine plays a stunt of laying, stepping off and perhaps kicking. Approach then steers for a
 * few frames, while Try performs a stunt only if it and the time after it look acceptable. The
 * direction being held is kept in m_Direction, because each new forecast begins with it. The death
 * of the hero ends the route by an exception from Position.
 */
#include "fight/fighter.h"

#include <limits>

#include "core/physics_layers.h"
#include "engine/physics/physics.h"
#include "player/bomb.h"
#include "player/player.h"
#include "watch/game_view.h"

namespace skarvel {
namespace {

constexpr int FRAMES_PER_DECISION = 3;
constexpr int HESITATION_ODDS = 3;
constexpr int LOOK_AHEAD_FRAMES = 110;
constexpr int LONGEST_STUNT_FRAMES = 120;
constexpr int WAITS_FRAMES[]{0, 25};
constexpr float WALK_DISTANCES[]{4, 9, 15, 24, 36, 54, 80, 115, 160};
constexpr float AT_GOAL_WITHIN = 3;
constexpr int TALLEST_ESCAPE_STACK = 4;
// Lifts the start of a ray off the floor on which the feet stand. Subtracted, it reaches into the
// bomb underfoot.
constexpr Vec2 HALF_A_CELL_UP{0, 8};
constexpr float BEYOND_ANY_WALL = 1000;

// In the units of a forecast's risk.
constexpr float COST_PER_UNIT_FROM_GOAL = 0.01f;
// Waiting 25 frames costs 0.025, as much as ending 2.5 units farther from the goal.
constexpr float COST_PER_FRAME_WAITED = 0.001f;
constexpr float COST_OF_STRAY_KICK = 2;
constexpr float COST_OF_CORNER = 1.5f;  // At the wall itself: shots that follow one another shut the hero in there.
constexpr float CORNER_WIDTH = 50;
constexpr float ACCEPTED_RISK = 1.2f;
constexpr float CORNERED_FROM_RISK = 15;

float WallX(Vec2 from, Vec2 direction) {
    return Physics::CastRay(from + HALF_A_CELL_UP, direction, BEYOND_ANY_WALL, {layers::INTERACTABLE_SCENERY}).point.x;
}

float FloorY(Vec2 from) {
    return Physics::CastRay(from + HALF_A_CELL_UP, Vec2::DOWN, BEYOND_ANY_WALL, {layers::INTERACTABLE_SCENERY}).point.y;
}

/// Gives up as soon as the risk passes the limit.
Forecast AfterWalk(Forecast forecast, int waitFrames, float offset, float riskLimit) {
    const float destination = forecast.Hero().x + offset;
    for (int frame = 0; frame < LOOK_AHEAD_FRAMES && forecast.Risk() < riskLimit; ++frame) {
        // True while the destination still lies ahead, on either side: with offset -9 from x 100
        // the walk goes on at 95 and stops once x is 91 or less. An offset of 0 never walks.
        const bool walks = frame >= waitFrames && (destination - forecast.Hero().x) * offset > 0;
        forecast.Step(walks ? static_cast<int>(Sign(offset)) : 0);
    }
    return forecast;
}

}  // namespace

Fighter::Fighter(Session& session, int mood) : m_Session(session), m_Nerves(mood) {
    // Measured once, from where the hero is now, so a Fighter has to be made in the room of the
    // fight, with the hero above its floor.
    m_Arena = {WallX(Position(), Vec2::LEFT), WallX(Position(), Vec2::RIGHT), FloorY(Position())};
}

Vec2 Fighter::Position() const {
    if (!GameView::Hero()) throw RouteFailure("the hero died");
    return GameView::Hero()->Position();
}

Forecast Fighter::LookAround() const {
    // Called for its exception alone: there is nothing to forecast without a hero.
    Position();
    Forecast forecast(m_Arena);
    forecast.Step(m_Direction);  // The hero obeys a frame late.
    return forecast;
}

Fighter::Walk Fighter::BestWalk(const Forecast& start, float goalX, float fromX, float toX) const {
    Walk best{0, std::numeric_limits<float>::max()};
    const auto consider = [&](int waitFrames, float offset) {
        const float x = start.Hero().x + offset;
        const float fromWall = std::min(x - fromX, toX - x) - start.Figures().heroHalfSize.x;
        // Drops walks that end more than 4 units too close to a limit and also beyond the goal.
        // Standing still has offset 0 and is never dropped, so there is always a candidate.
        if (fromWall < -WALK_DISTANCES[0] && offset * (x - goalX) > 0) return;
        float cost = COST_PER_UNIT_FROM_GOAL * std::abs(x - goalX) + COST_PER_FRAME_WAITED * waitFrames;
        if (start.IsUnderFire() || start.MinionsLeft() > 0)
            cost += COST_OF_CORNER * std::max(0.0f, 1 - fromWall / CORNER_WIDTH);
        // The limit is what this walk may still cost and win. With a best of 3 and 1 already
        // counted, the forecast is given up at a risk of 2, and the walk then loses the comparison
        // below.
        const Forecast end = AfterWalk(start, waitFrames, offset, best.cost - cost);
        cost += end.Risk() + COST_OF_STRAY_KICK * (end.Kicks() - start.Kicks());
        // A walk that begins with a wait means standing still for now. The wait is no promise,
        // since the next decision weighs everything again.
        if (cost < best.cost) best = {waitFrames > 0 || offset == 0 ? 0 : static_cast<int>(Sign(offset)), cost};
    };
    // Standing still goes first and sets a cost that lets the later, worse walks be cut short.
    consider(0, 0);
    if (const float toGoal = goalX - start.Hero().x; std::abs(toGoal) > AT_GOAL_WITHIN) consider(0, toGoal);
    for (float distance : WALK_DISTANCES)
        for (int waitFrames : WAITS_FRAMES)
            for (float side : {-1, 1}) consider(waitFrames, distance * side);
    return best;
}

void Fighter::Approach(float goalX, float fromX, float toX) {
    const Walk walk = BestWalk(LookAround(), goalX, fromX, toX);
    // Even the best walk is bad here, so climbing a stack of bombs is weighed too, but only from
    // the floor.
    if (walk.cost > CORNERED_FROM_RISK && Position().y < m_Arena.floor + 1) {
        Stunt escape{};
        // A stack must at least halve the risk: against a walk that costs 20, only one below 10 is
        // taken.
        float leastRisk = walk.cost / 2;
        for (int bombs = 1; bombs <= TALLEST_ESCAPE_STACK; ++bombs) {
            for (int side : {-1, 1}) {
                const float risk = RiskAfter(Imagine({bombs, side}));
                if (risk < leastRisk) escape = {bombs, side};
                leastRisk = std::min(leastRisk, risk);
            }
        }
        // Performed directly, without the hesitation and the risk limit of Try, as staying is
        // worse.
        if (escape.bombs > 0) return Perform(escape);
    }
    m_Session.controls.Steer(m_Direction = walk.firstDirection);
    m_Session.RunFrames(FRAMES_PER_DECISION);
}

// Goes through the same steps as Perform, in a forecast. The two must be changed together, or
// stunts will be judged by something other than what the hero does.
Forecast Fighter::Imagine(const Stunt& stunt) const {
    Forecast forecast = LookAround();
    // The cap ends steps that would never come true, such as a kick that misses. RiskAfter takes a
    // forecast that reached it as failed.
    const auto walkWhile = [&forecast](int direction, auto goesOn) {
        while (goesOn() && forecast.Frame() < LONGEST_STUNT_FRAMES) forecast.Step(direction);
    };
    for (int bomb = 1; bomb <= stunt.bombs; ++bomb) {
        forecast.Lay();
        walkWhile(0, [&] {
            // Counted from the start, so that fractions do not add up: at 2.5 frames per tap the
            // third wait ends at frame 8, not 9.
            return static_cast<float>(forecast.Frame()) <= static_cast<float>(bomb) * m_Session.FramesPerTap();
        });
    }
    const float top = forecast.Hero().y;
    const int kicksBefore = forecast.Kicks();
    walkWhile(stunt.stepDirection, [&] { return forecast.Hero().y > top - 2; });
    if (!stunt.kick) return forecast;
    walkWhile(0, [&] { return forecast.Hero().y > m_Arena.floor; });
    walkWhile(-stunt.stepDirection, [&] { return forecast.Kicks() == kicksBefore; });
    return forecast;
}

float Fighter::RiskAfter(const Forecast& landed) const {
    const float x = landed.Hero().x;
    // Landing within 2 units of touching a wall leaves no room to step aside, so it counts as the
    // worst risk.
    const bool isStuck = std::min(x - m_Arena.left, m_Arena.right - x) < landed.Figures().heroHalfSize.x + 2;
    if (isStuck || landed.Frame() >= LONGEST_STUNT_FRAMES) return std::numeric_limits<float>::max();
    // The goal is the landing place itself, so distance is charged only for having to leave it.
    return BestWalk(landed, x, m_Arena.left, m_Arena.right).cost;
}

bool Fighter::Try(const Stunt& stunt) {
    if (Position().y > m_Arena.floor + 1 || m_Nerves.Int(0, HESITATION_ODDS) == 0) return false;
    const Forecast landed = Imagine(stunt);
    // The first test covers the stunt itself, the second what awaits the hero after landing.
    if (landed.Risk() > ACCEPTED_RISK || RiskAfter(landed) > ACCEPTED_RISK) return false;
    Perform(stunt);
    return true;
}

bool Fighter::TryOnMinion(const Stunt& stunt) {
    const int minions = LookAround().MinionsLeft();
    // After the stunt the forecast stands still and looks ahead, to give the bomb time to reach a
    // minion. Only if fewer are left does Try decide, with its own checks.
    return minions > 0 && AfterWalk(Imagine(stunt), 0, 0, ACCEPTED_RISK).MinionsLeft() < minions && Try(stunt);
}

void Fighter::Perform(const Stunt& stunt) {
    Lay(stunt.bombs);
    const float top = Position().y;
    // The stack has to be found now, while the hero is still on it, for the steps below to follow
    // it.
    const Collider* underfoot = Physics::OverlapPoint(Position() - HALF_A_CELL_UP, {layers::KICKABLE});
    const Ref<Bomb> stack = underfoot ? underfoot->Get<Bomb>() : nullptr;
    // A drop of more than 2 units shows that the hero has left the stack.
    WalkUntil(stunt.stepDirection, [&] { return Position().y < top - 2; });
    if (!stunt.kick) return;
    WalkUntil(0, [&] { return Position().y < m_Arena.floor + 1; });
    // A stack that is missing or no longer running also ends the walk, as no kick could follow.
    WalkUntil(-stunt.stepDirection, [&] { return !stack || !stack->IsRunning() || stack->Kicked(); });
}

void Fighter::Lay(int bombs) {
    // The first bomb waits for firm ground.
    WalkUntil(0, GameView::IsGrounded);
    for (int bomb = 0; bomb < bombs; ++bomb) {
        m_Session.Tap(Control::ACTION);
    }
}

void Fighter::WalkUntil(int direction, const Condition& condition) {
    m_Session.controls.Steer(m_Direction = direction);
    // Position is passed along so that a death during the wait ends it with RouteFailure. The
    // direction stays held afterwards, until the next steering.
    m_Session.RunUntil(condition, [this] { Position(); });
}

}  // namespace skarvel
