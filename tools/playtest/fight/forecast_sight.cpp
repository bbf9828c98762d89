/*
 * Fills a new forecast from the running game. The tuning is fetched first, since the things seen
 * take their gravity from it. The hero, bombs, shots, spike balls and minions are copied as plain
 * places and speeds, so stepping the forecast leaves the game as it is. If the last boss is there,
 * its lava and the strips of floor to keep out of are added.
 */
#include "bosses/final/boss_bomb.h"
#include "bosses/final/boss_controller.h"
#include "bosses/final/boss_egg.h"
#include "bosses/final/boss_head.h"
#include "bosses/mid/mid_boss_spike_ball.h"
#include "enemies/hazards/lava_ball.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/clock.h"
#include "engine/base/per_run.h"
#include "engine/render/sprite_renderer.h"
#include "fight/boss_view.h"
#include "fight/forecast.h"
#include "player/bomb.h"
#include "player/player.h"
#include "watch/game_view.h"

namespace skarvel {
namespace {

const AnimatorState WARN_ANIM{"Warn"};

constexpr float VENT_HALF_WIDTH = 6;
constexpr float HEAD_HALF_WIDTH = 26;
constexpr float FIRST_LAVA_SECONDS = 1.65f;  // After the vents begin to flare.
constexpr float LAVA_BALL_GRAVITY = 270;
constexpr float LAVA_BALL_PEAK = 66;
constexpr int HATCHING_FRAMES = 20;  // Most of it is over by the time that it matters.

/// The templates stay as they are for a run, and a fighter makes forecasts many times a second.
struct TuningOfRun {
    Forecast::Tuning tuning = Forecast::Tuning::OfTemplates();
};

}  // namespace

Forecast::Forecast(const Arena& arena) : m_Arena(arena), m_Tuning(PerRun<TuningOfRun>().tuning) {
    SeeThings();
    SeeLastBoss();
}

void Forecast::SeeThings() {
    const auto moving = [this](const Component& seen) {
        const Body& body = seen.Part<Body>();
        return Thing{seen.Position(), body.Velocity(), m_Tuning.gravity * body.GravityScale()};
    };
    m_Hero = moving(*GameView::Hero());
    for (const Bomb* bomb : BossView::Loose<Bomb>()) {
        // A bomb that was not kicked gets no speed, because the forecast takes a sideways speed of
        // 0 to mean that it can be kicked or chained. Its gravity stays 0, as `MoveBombs` has no
        // floor to stop a fall.
        m_Bombs.push_back({.place = bomb->Position() + m_Tuning.bombMiddle,
                           .velocity = bomb->Kicked() ? moving(*bomb).velocity : Vec2::ZERO,
                           .framesLeft = FramesIn(bomb->Triggered() ? bomb->ReactionTime() / 2 : bomb->TimeLeft())});
    }
    for (const BossBomb* shot : BossView::Loose<BossBomb>()) m_Shots.push_back(moving(*shot));
    for (const MidBossSpikeBall* ball : BossView::Loose<MidBossSpikeBall>())
        m_SpikeBalls.emplace_back(moving(*ball)).bounce = ball->m_Bounce;
    for (const BossEgg* minion : BossView::Loose<BossEgg>())
        m_Minions.emplace_back(moving(*minion)).framesLeft = minion->IsFlying() ? 0 : HATCHING_FRAMES;
}

void Forecast::SeeLastBoss() {
    const BossController* boss = BossView::Cindermoth();
    if (!boss) return;
    m_UnderFire = BossView::Doing() == "aiming";
    if (BossView::Doing() == "stunned")
        m_KeepOut.push_back({boss->Part<BossHead>(BossController::HEAD).Position().x, HEAD_HALF_WIDTH});

    const Animator& flares = boss->Part<Animator>(BossController::VENTS);
    // With a clip of 2 seconds at 0.4 of its length, 0.8 seconds have gone and 0.85 are left. Once
    // the time is past, the count drops to 0 or below, and the column is feared from the first
    // step.
    const int framesToLava = FramesIn(FIRST_LAVA_SECONDS - flares.NormalizedTime() * flares.ClipSeconds());
    for (const LavaBall* vent : boss->Owner().GetAllAtOrBelow<LavaBall>()) {
        const SpriteRenderer* ball = vent->Owner().GetAtOrBelow<SpriteRenderer>();
        if (!ball) continue;  // A vent that shows no ball throws none that can be foreseen.
        const float height = ball->Position().y - m_Arena.floor;
        if (ball->Position().y > vent->Position().y) {
            // The speed that would just carry the ball to its peak: about 189 at the floor, 93 at
            // a height of 50, and 0 at 66 or above, where `max` keeps the root from a negative
            // number. The sprite's flip tells whether it is on its way down.
            const float speed = std::sqrt(2 * LAVA_BALL_GRAVITY * std::max(0.0f, LAVA_BALL_PEAK - height));
            m_LavaBalls.push_back({ball->Position(), {0, ball->flipY ? -speed : speed}, LAVA_BALL_GRAVITY});
        } else if (flares.IsIn(WARN_ANIM)) {
            m_KeepOut.push_back({vent->Position().x, VENT_HALF_WIDTH, framesToLava});
        }
    }
}

}  // namespace skarvel
