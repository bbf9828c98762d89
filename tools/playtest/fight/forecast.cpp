#include "fight/forecast.h"

#include "bosses/final/boss_bomb.h"
#include "bosses/final/boss_controller.h"
#include "bosses/final/boss_egg.h"
#include "bosses/mid/mid_boss_spike_ball.h"
#include "engine/base/clock.h"
#include "engine/scene/scenes.h"
#include "game_view.h"
#include "player/bomb.h"
#include "player/player.h"

namespace skarvel {
namespace {

// Each is a little larger than what really hurts.
constexpr Vec2 SHOT_SIZE{17, 17};
constexpr Vec2 SPIKE_BALL_SIZE{21, 21};
constexpr Vec2 MINION_SIZE{20, 20};
constexpr Vec2 BLAST_SIZE{32, 32};
constexpr Vec2 VENT_SIZE{20, 240};
constexpr Vec2 FALLEN_HEAD_SIZE{58, 120};

constexpr float GRAVITY = 45;
constexpr float MINION_SPEED = 26;
constexpr float SPIKE_BALL_REACH = 12;
constexpr int BLAST_FRAMES = 12;
/// A shot may set a bomb off early, so it is better not to linger beside one.
constexpr float LIT_BOMB_WEIGHT = 0.02f;

void Fly(Vec2& place, Vec2& velocity, const Body& body) {
    velocity.y -= GRAVITY * body.GravityScale() * Clock::STEP_SECONDS;
    place += velocity * Clock::STEP_SECONDS;
}

}  // namespace

Forecast::Forecast(const Arena& arena) : m_Arena(arena) {
    AddBombs();
    AddShots();
    AddSpikeBalls();
    AddMinions();
    AddLava();
    AddFallingHead();
}

float Forecast::RiskAt(const Rect& box, int frame) const {
    float risk = 0;
    for (const Danger& danger : m_Dangers[frame])
        if (danger.box.Overlaps(box)) risk += danger.weight;
    return risk * FRAMES / (frame + 10.0f);
}

void Forecast::Add(const Rect& box, int fromFrame, int toFrame, float weight) {
    for (int frame = std::max(fromFrame, 0); frame < std::min(toFrame, FRAMES); ++frame)
        m_Dangers[frame].push_back({box, weight});
}

void Forecast::AddBlast(Vec2 origin, int frame) {
    Add(Rect::Around(origin, BLAST_SIZE), frame - BLAST_FRAMES / 3, frame + BLAST_FRAMES);
}

void Forecast::AddBombs() {
    for (const Bomb* bomb : Scenes::FindAll<Bomb>()) {
        const Vec2 center = bomb->Position() + Vec2{0, 8};
        const int fuseFrames = static_cast<int>(bomb->TimeLeft() * Clock::FRAMES_PER_SECOND);
        Add(Rect::Around(center, BLAST_SIZE), 0, bomb->Kicked() ? BLAST_FRAMES : fuseFrames, LIT_BOMB_WEIGHT);
        if (!bomb->Kicked()) AddBlast(center, fuseFrames);
    }
}

void Forecast::AddShots() {
    for (const BossBomb* shot : Scenes::FindAll<BossBomb>()) {
        const Body& body = *shot->Get<Body>();
        Vec2 place = shot->Position();
        Vec2 velocity = body.Velocity();
        int frame = 0;
        for (; frame < FRAMES && place.y > m_Arena.floor + 5; ++frame) {
            Add(Rect::Around(place, SHOT_SIZE), frame, frame + 1);
            Fly(place, velocity, body);
        }
        AddBlast(place, frame);
    }
}

void Forecast::AddSpikeBalls() {
    for (const MidBossSpikeBall* ball : Scenes::FindAll<MidBossSpikeBall>()) {
        const Body& body = *ball->Get<Body>();
        Vec2 place = ball->Position();
        Vec2 velocity = body.Velocity();
        for (int frame = 0; frame < FRAMES; ++frame) {
            Add(Rect::Around(place, SPIKE_BALL_SIZE), frame, frame + 1);
            if (place.y < m_Arena.floor + SPIKE_BALL_REACH + 1) velocity.y = ball->m_Bounce;
            if (place.x < m_Arena.left + SPIKE_BALL_REACH) velocity.x = 100;
            if (place.x > m_Arena.right - SPIKE_BALL_REACH) velocity.x = -100;
            Fly(place, velocity, body);
        }
    }
}

void Forecast::AddMinions() {
    for (const BossEgg* minion : Scenes::FindAll<BossEgg>()) {
        if (!minion->m_BossRef) continue;
        const Vec2 toHero = Player::LastPosition() - minion->Position();
        for (int frame = 0; frame < FRAMES; ++frame) {
            const float flown = std::min(MINION_SPEED * frame * Clock::STEP_SECONDS, toHero.Length());
            Add(Rect::Around(minion->Position() + toHero.Normalized() * flown, MINION_SIZE), frame, frame + 1);
        }
    }
}

void Forecast::AddLava() {
    for (const BossController* boss : Scenes::FindAll<BossController>()) {
        if (boss->Phase() != BossController::EPHASE::FIRING && boss->Phase() != BossController::EPHASE::STUNNED) return;
        if (boss->LastAttack() != &BossController::AttackPattern3) return;
        const Object& flares = *boss->Owner().FindChild("vents/flares");
        const bool ballsAreOut = std::ranges::any_of(boss->Owner().GetAllAtOrBelow<Collider>(), [&](Collider* ball) {
            return ball->Owner().Name() == "ball" && ball->Position().y > m_Arena.floor - 8;
        });
        if (!flares.IsActive() && !ballsAreOut) return;
        for (const Object* vent : flares.Children()) Add(Rect::Around(vent->Position(), VENT_SIZE), 0, FRAMES, 0.5f);
    }
}

void Forecast::AddFallingHead() {
    for (const BossController* boss : Scenes::FindAll<BossController>())
        if (boss->Phase() == BossController::EPHASE::STUNNED)
            Add(Rect::Around(boss->Position(), FALLEN_HEAD_SIZE), 0, FRAMES, 0.5f);
}

}  // namespace skarvel
