/*
 * Plays a boss's room forward a frame at a time under an imagined walk, and adds up how near the
 * hero comes to harm. `Step` moves the hero, then each kind of danger, whose gap from the hero
 * `Fear` turns into risk. The kinds meet in the bombs: shots, spike balls, minions and blasts can
 * all cut a fuse short, and `MoveBombs` turns a spent fuse into a `Blast`. Things marked `gone`
 * stay in their lists until the step ends.
 */
#include "fight/forecast.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace skarvel {
namespace {

// The game's own figures, near enough, where its templates do not give them. Speeds are in units a second.
constexpr float KICK_MARGIN = 2;  // Beyond the touch of the hero and the bomb.
constexpr float KICKS_FROM_HEIGHT = -5;
constexpr float KICKS_UP_TO_HEIGHT = 24;
constexpr float CHAIN_MARGIN = 3;
constexpr float SHOT_RADIUS = 5;
constexpr float SHOT_BLAST_RADIUS = 14;
constexpr float SPIKE_BALL_RADIUS = 7;
constexpr float SPIKE_BALL_TURNS_WITHIN = 12;
constexpr float SPIKE_BALL_SPEED = 100;
constexpr float MINION_RADIUS = 8;
constexpr float MINION_SPEED = 17;
constexpr float MINION_SEES_BOMB_WITHIN = 64;

constexpr float HIT_WITHIN = 2;
constexpr float NEAR_MISS_WITHIN = 9;
constexpr float HIT_RISK = 20;
constexpr float HIT_RISK_DOUBLES_AT_DEPTH = 4;
constexpr float NEAR_MISS_RISK = 0.3f;
constexpr float BLAST_WEIGHT = 10;  // It lasts one frame, where other dangers count in each.
constexpr float COLUMN_WEIGHT = 0.2f;
constexpr float HALF_RISK_AFTER_FRAMES = 15;

}  // namespace

void Forecast::Thing::Fly() {
    velocity.y -= gravity * Clock::STEP_SECONDS;
    place += velocity * Clock::STEP_SECONDS;
}

// With a bomb's half size of 8, say, its middle goes 9 above the feet and the hero rises by 16.
// `MoveHero` takes the ground as that middle plus 8 less 1, also 16, so the hero stands at once
// and a further call stacks the next bomb on top.
void Forecast::Lay() {
    m_Bombs.push_back({.place = m_Hero.place + Vec2{0, m_Tuning.bombHalfSize + 1}, .framesLeft = m_Tuning.fuseFrames});
    m_Hero.place.y += 2 * m_Tuning.bombHalfSize;
}

// Dangers are measured against the hero's new place. Shots, spike balls and minions go before the
// bombs, so that a fuse they set to 0 goes off in the same step. The frame count rises last, which
// gives the first step's risk its full weight.
void Forecast::Step(int direction) {
    MoveHero(direction);
    MoveShots();
    MoveSpikeBalls();
    MoveMinions();
    MoveBombs();
    MoveLava();
    for (std::vector<Thing>* things : {&m_Bombs, &m_Shots, &m_SpikeBalls, &m_Minions})
        std::erase_if(*things, [](const Thing& thing) { return thing.gone; });
    ++m_Frame;
}

void Forecast::MoveHero(int direction) {
    const float touching = m_Tuning.heroHalfSize.x + m_Tuning.bombHalfSize;
    float ground = m_Arena.floor;
    for (const Thing& bomb : m_Bombs) {
        const Vec2 offset = bomb.place - m_Hero.place;
        if (offset.y < 0 && std::abs(offset.x) < touching)
            ground = std::max(ground, bomb.place.y + m_Tuning.bombHalfSize - 1);
        const float ahead = offset.x * direction;
        const bool isAtFoot = offset.y >= KICKS_FROM_HEIGHT && offset.y <= KICKS_UP_TO_HEIGHT;
        // With direction 0 `ahead` is 0, so a hero who stands still kicks nothing. A bomb that
        // already rolls is passed over, so a stack set rolling below counts as one kick.
        if (ahead <= 0 || ahead > touching + KICK_MARGIN || !isAtFoot || bomb.velocity.x != 0) continue;
        ++m_Kicks;
        for (Thing& stacked : m_Bombs)
            if (std::abs(stacked.place.x - bomb.place.x) < 1) stacked.velocity.x = m_Tuning.rollSpeed * direction;
    }
    m_Hero.velocity.x = m_Tuning.walkSpeed * direction;
    m_Hero.Fly();
    const float halfWidth = m_Tuning.heroHalfSize.x;
    m_Hero.place.x = Clamp(m_Hero.place.x, m_Arena.left + halfWidth, m_Arena.right - halfWidth);
    if (m_Hero.place.y > ground) return;
    m_Hero.place.y = ground;
    m_Hero.velocity.y = 0;
}

void Forecast::MoveBombs() {
    for (Thing& bomb : m_Bombs) {
        bomb.Fly();
        const float wallGap = std::min(bomb.place.x - m_Arena.left, m_Arena.right - bomb.place.x);
        // The countdown stands first in the test so that it happens in each frame. A fuse of 1 or
        // 0 goes off now, as does a bomb that has rolled up against a wall.
        if (--bomb.framesLeft > 0 && wallGap >= m_Tuning.bombHalfSize - 1) continue;
        bomb.gone = true;
        Blast(bomb.place, m_Tuning.bombBlastRadius);
    }
}

void Forecast::MoveShots() {
    for (Thing& shot : m_Shots) {
        shot.Fly();
        Fear(GapToHero(shot.place) - SHOT_RADIUS);
        const auto isTouched = [&shot](const Thing& other) {
            return Distance(shot.place, other.place) < SHOT_RADIUS + MINION_RADIUS;
        };
        shot.gone = shot.place.y < m_Arena.floor + SHOT_RADIUS || shot.place.x < m_Arena.left + SHOT_RADIUS ||
                    shot.place.x > m_Arena.right - SHOT_RADIUS;
        // It may go off on a bomb or a minion, but may as well just miss: neither is counted on as a shield.
        if (shot.gone || SetsOffBomb(shot.place, SHOT_RADIUS) || std::ranges::any_of(m_Minions, isTouched))
            Blast(shot.place, SHOT_BLAST_RADIUS);
    }
}

void Forecast::MoveSpikeBalls() {
    for (Thing& ball : m_SpikeBalls) {
        if (ball.place.y < m_Arena.floor + SPIKE_BALL_TURNS_WITHIN + 1) ball.velocity.y = ball.bounce;
        if (ball.place.x < m_Arena.left + SPIKE_BALL_TURNS_WITHIN) ball.velocity.x = SPIKE_BALL_SPEED;
        if (ball.place.x > m_Arena.right - SPIKE_BALL_TURNS_WITHIN) ball.velocity.x = -SPIKE_BALL_SPEED;
        ball.Fly();
        Fear(GapToHero(ball.place) - SPIKE_BALL_RADIUS);
        ball.gone = SetsOffBomb(ball.place, SPIKE_BALL_RADIUS);
    }
}

void Forecast::MoveMinions() {
    for (Thing& minion : m_Minions) {
        const Vec2 heading = (m_Hero.place - minion.place).Normalized();
        const bool isBlocked = std::ranges::any_of(m_Bombs, [&](const Thing& bomb) {
            const float along = Dot(bomb.place - minion.place, heading);
            return along > 0 && along < std::min(MINION_SEES_BOMB_WITHIN, Distance(minion.place, m_Hero.place)) &&
                   Distance(minion.place + heading * along, bomb.place) < m_Tuning.bombHalfSize - 1;
        });
        // A count of 20 holds the minion still for 20 steps, and 0 lets it move in the first.
        if (--minion.framesLeft < 0 && !isBlocked) minion.place += heading * MINION_SPEED * Clock::STEP_SECONDS;
        minion.place.y = std::max(minion.place.y, m_Arena.floor + MINION_RADIUS - 2);
        Fear(GapToHero(minion.place) - MINION_RADIUS);
        SetsOffBomb(minion.place, MINION_RADIUS);
    }
}

void Forecast::MoveLava() {
    for (Thing& ball : m_LavaBalls) {
        ball.Fly();
        Fear(GapToHero(ball.place) - SHOT_RADIUS);
    }
    for (const Column& column : m_KeepOut)
        if (m_Frame >= column.fromFrame)
            Fear(std::abs(m_Hero.place.x - column.x) - column.halfWidth - m_Tuning.heroHalfSize.x, COLUMN_WEIGHT);
}

// Spends one fuse, that of the first bomb found. The rest of a standing stack is left to `Blast`,
// which gives it the reaction time.
bool Forecast::SetsOffBomb(Vec2 place, float reach) {
    const auto touched = std::ranges::find_if(m_Bombs, [&](const Thing& bomb) {
        return Rect::Around(bomb.place, Vec2::ONE * 2 * (m_Tuning.bombHalfSize + reach)).Contains(place);
    });
    if (touched == m_Bombs.end()) return false;
    touched->framesLeft = 0;
    return true;
}

// The hero's danger does not depend on the radius. Rolling bombs are not chained, and `min` keeps
// a fuse that is already shorter. The radius also tells a bomb's blast from a shot's, so the two
// must differ if shots are to spare minions.
void Forecast::Blast(Vec2 origin, float radius) {
    Fear(Distance(origin, m_Hero.place + m_Tuning.heroBlastPoint) - m_Tuning.deadlyBlastRange, BLAST_WEIGHT);
    for (Thing& bomb : m_Bombs)
        if (bomb.velocity.x == 0 && Distance(bomb.place, origin) < radius + m_Tuning.bombHalfSize + CHAIN_MARGIN)
            bomb.framesLeft = std::min(bomb.framesLeft, m_Tuning.reactionFrames);
    for (Thing& minion : m_Minions)
        if (radius == m_Tuning.bombBlastRadius && Distance(minion.place, origin) < radius) minion.gone = true;
}

// Measured to the nearest edge of the hero's box, whose middle is half its height above the feet,
// and 0 anywhere inside. Callers take a radius off, so `Fear` can get a negative gap.
float Forecast::GapToHero(Vec2 point) const {
    const Vec2 half = m_Tuning.heroHalfSize;
    const Vec2 offset = point - m_Hero.place - Vec2{0, half.y};
    return Vec2{std::max(0.0f, std::abs(offset.x) - half.x), std::max(0.0f, std::abs(offset.y) - half.y)}.Length();
}

// At frame 0 and weight 1, a gap of 4.5 adds 0.15, a gap of 0 adds 30 and one of -2 adds 40, so a
// deeper hit is worse. Frame 15 halves these, and frame 30 leaves a third.
void Forecast::Fear(float gap, float weight) {
    if (gap > NEAR_MISS_WITHIN) return;
    const float risk = gap < HIT_WITHIN ? HIT_RISK * (1 + (HIT_WITHIN - gap) / HIT_RISK_DOUBLES_AT_DEPTH)
                                        : NEAR_MISS_RISK * (1 - gap / NEAR_MISS_WITHIN);
    m_Risk += risk * weight / (1 + m_Frame / HALF_RISK_AFTER_FRAMES);
}

}  // namespace skarvel
