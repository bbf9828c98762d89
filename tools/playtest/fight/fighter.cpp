#include "fight/fighter.h"

#include <limits>

#include "engine/physics/physics.h"
#include "game_view.h"
#include "player/bomb.h"
#include "player/player.h"

namespace skarvel {
namespace {

constexpr Vec2 HERO_SIZE{20, 24};
constexpr float WALK_PER_FRAME = 1.5f;
constexpr float BOMB_RISE = 17;
constexpr float STEP_OFF_DISTANCE = 24;
constexpr int FRAMES_PER_BOMB = 8;  // As fast as a thumb taps.
constexpr int STEP_OFF_FRAMES = 28;
constexpr int FRAMES_PER_DECISION = 2;
constexpr float DESTINATION_SPACING = 6;
constexpr int DELAYS_FRAMES[]{0, 12, 30, 60};
constexpr float COST_PER_UNIT_FROM_GOAL = 0.004f;
constexpr float ACCEPTED_RISK = 0.5f;

Rect HeroBox(Vec2 feet) {
    return Rect::Around(feet + Vec2{0, HERO_SIZE.y / 2}, HERO_SIZE);
}

float WallX(Vec2 from, Vec2 direction) {
    return Physics::CastRay(from + Vec2{0, 8}, direction, 1000, {"InteractableScenery"}).point.x;
}

}  // namespace

Fighter::Fighter(Session& session) : m_Session(session) {
    m_Arena = {WallX(Position(), Vec2::LEFT), WallX(Position(), Vec2::RIGHT), Position().y};
}

Vec2 Fighter::Position() const {
    if (!GameView::Hero()) throw RouteFailure("the hero died");
    return GameView::Hero()->Position();
}

float Fighter::RiskOfWalk(const Forecast& forecast, float fromX, float toX, int startFrame, int delayFrames) const {
    float risk = 0;
    for (int frame = startFrame; frame < Forecast::FRAMES; frame += FRAMES_PER_DECISION) {
        const float reach = WALK_PER_FRAME * std::max(0, frame - startFrame - delayFrames);
        risk += forecast.RiskAt(HeroBox({fromX + Clamp(toX - fromX, -reach, reach), m_Arena.floor}), frame);
    }
    return risk;
}

void Fighter::Approach(float goalX, float fromX, float toX) {
    const Forecast forecast(m_Arena);
    const float x = Position().x + WALK_PER_FRAME * m_Direction;  // The hero obeys a frame late.
    float leastCost = std::numeric_limits<float>::max();
    const int places = static_cast<int>((m_Arena.right - m_Arena.left) / DESTINATION_SPACING);
    for (int place = -places; place <= places; ++place) {
        const float destination = x + place * DESTINATION_SPACING;
        if (place != 0 && (destination < fromX + HERO_SIZE.x / 2 || destination > toX - HERO_SIZE.x / 2)) continue;
        for (int delay : DELAYS_FRAMES) {
            const float cost = RiskOfWalk(forecast, x, destination, 0, delay) +
                               COST_PER_UNIT_FROM_GOAL * (std::abs(destination - goalX) + delay / 10.0f);
            if (cost >= leastCost) continue;
            leastCost = cost;
            m_Direction = delay > 0 ? 0 : (place > 0) - (place < 0);
        }
    }
    m_Session.controls.Steer(m_Direction);
    m_Session.RunFrames(FRAMES_PER_DECISION);
}

bool Fighter::Try(const Stunt& stunt) {
    const Vec2 start = Position();
    const float landingX = start.x + STEP_OFF_DISTANCE * stunt.stepDirection;
    const float refugeX = landingX + STEP_OFF_DISTANCE * stunt.stepDirection;
    if (start.y > m_Arena.floor + 1 || Clamp(refugeX, m_Arena.left, m_Arena.right) != refugeX) return false;

    const Forecast forecast(m_Arena);
    const float top = start.y + BOMB_RISE * stunt.bombs + HERO_SIZE.y;
    const Rect onStack{HeroBox(start).min, {start.x + HERO_SIZE.x / 2, top}};
    const Rect steppingOff{{std::min(start.x, landingX) - HERO_SIZE.x / 2, start.y},
                           {std::max(start.x, landingX) + HERO_SIZE.x / 2, top}};
    const int layFrames = FRAMES_PER_BOMB * stunt.bombs;
    const int endFrame = layFrames + STEP_OFF_FRAMES + stunt.bombs * 6;
    float risk = 0;
    for (int frame = 0; frame < endFrame; ++frame)
        risk += forecast.RiskAt(frame < layFrames ? onStack : steppingOff, frame);

    float leastRiskAfter = std::numeric_limits<float>::max();
    for (float destination = refugeX; destination > m_Arena.left && destination < m_Arena.right;
         destination += 2 * DESTINATION_SPACING * stunt.stepDirection)
        leastRiskAfter = std::min(leastRiskAfter, RiskOfWalk(forecast, landingX, destination, endFrame, 0));
    if (risk + leastRiskAfter > ACCEPTED_RISK) return false;
    Perform(stunt);
    return true;
}

void Fighter::Perform(const Stunt& stunt) {
    Lay(stunt.bombs);
    const float top = Position().y;
    const Collider* underfoot = Physics::OverlapPoint(Position() - Vec2{0, 8}, {"Kickable"});
    const Ref<Bomb> stack = underfoot ? underfoot->Get<Bomb>() : nullptr;
    WalkUntil(stunt.stepDirection, [&] { return Position().y < top - 2; });
    WalkUntil(stunt.kick ? 0 : stunt.stepDirection, [&] { return Position().y < m_Arena.floor + 1; });
    const auto isKicked = [&] { return !stack || !stack->IsRunning() || stack->Kicked(); };
    if (stunt.kick) WalkUntil(-stunt.stepDirection, isKicked);
}

void Fighter::Lay(int bombs) {
    WalkUntil(0, GameView::IsGrounded);
    for (int bomb = 0; bomb < bombs; ++bomb) {
        m_Session.Press(Control::ACTION);
        m_Session.RunFrames(FRAMES_PER_BOMB - 2);
    }
}

void Fighter::WalkUntil(int direction, const Condition& condition) {
    m_Session.controls.Steer(direction);
    m_Session.RunUntil(condition, [this] { Position(); });
    m_Session.controls.Steer(m_Direction = 0);
}

}  // namespace skarvel
